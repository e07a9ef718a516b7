import QtQuick
import Tidewarden

// A day still to come.
VisitBonusDayPlate {
    picture: "MCDailyBonusItem"
    last: false
    reached: false
}
