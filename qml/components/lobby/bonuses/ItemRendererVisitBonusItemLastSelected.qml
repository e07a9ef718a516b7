import QtQuick
import Tidewarden

// The last day, reached.
VisitBonusDayPlate {
    picture: "MCDailyBonusItemLastSelected"
    last: true
    reached: true
}
