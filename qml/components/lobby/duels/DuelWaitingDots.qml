pragma ComponentBehavior: Bound
import QtQuick
import Tidewarden

// Three gold dots that light up one after the other while the challenge waits.
DuelWaitingDotsBase {
    id: dots
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row
        spacing: 12

        Repeater {
            model: dots.count
            Rectangle {
                required property int index
                width: 16
                height: 16
                radius: 8
                border.color: "#123A56"
                border.width: 2
                color: index === dots.lit ? "#FFE89A" : "#7FB9DD"
            }
        }
    }
}
