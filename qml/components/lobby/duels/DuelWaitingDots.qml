pragma ComponentBehavior: Bound
import QtQuick
import Tidewarden

// Three gold dots that light up one after the other while the challenge waits.
Row {
    id: dots
    spacing: 12
    property int lit

    NumberAnimation on lit {
        from: 0
        to: 3
        duration: 1200
        loops: Animation.Infinite
    }

    Repeater {
        model: 3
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
