import QtQuick
import Tidewarden

// A lottery ticket's die of a prize: a white die showing five.
MovieClip {
    implicitWidth: 48
    implicitHeight: 48

    Rectangle {
        x: 3
        y: 3
        width: 42
        height: 42
        radius: 9
        rotation: -10
        border.color: "#123A56"
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0; color: "#FFFFFF" }
            GradientStop { position: 1; color: "#CFE8F5" }
        }
        Repeater {
            model: [[10, 10], [26, 10], [18, 18], [10, 26], [26, 26]]
            Rectangle {
                required property var modelData
                x: modelData[0]
                y: modelData[1]
                width: 7
                height: 7
                radius: 3.5
                color: "#E53935"
            }
        }
    }
}
