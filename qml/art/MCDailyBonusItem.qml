import QtQuick
import Tidewarden

// A day of the visit bonus still to come: a pale sea-blue plate.
MovieClip {
    implicitWidth: 68
    implicitHeight: 128

    Rectangle {
        x: 3
        y: 5
        width: 68 - 3
        height: 123
        radius: 14
        color: "#4D062238"
    }
    Rectangle {
        width: 68 - 3
        height: 123
        radius: 14
        border.color: "#123A56"
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0; color: "#B3E5FC" }
            GradientStop { position: 1; color: "#4FA9D8" }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 4
            radius: 10
            color: "transparent"
            border.color: "#E1F5FE"
            border.width: 2
        }
        Rectangle {
            x: 8
            y: 6
            width: parent.width - 16
            height: 30
            radius: 8
            color: "#FFFFFF"
            opacity: 0.25
        }
    }
}
