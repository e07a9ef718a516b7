import QtQuick
import Tidewarden

// A day the player has reached.
VisitBonusDayPlate {
    picture: "MCDailyBonusItemSelected"
    last: false
    reached: true
}
