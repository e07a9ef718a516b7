import QtQuick
import Tidewarden

// The last day, still to come.
VisitBonusDayPlate {
    picture: "MCDailyBonusItemLast"
    last: true
    reached: false
}
