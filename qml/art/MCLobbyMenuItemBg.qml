import QtQuick
import Tidewarden

// The backdrop of a main item of the lobby menu: a glossy sea-blue plate with a gold rim.
MovieClip {
    implicitWidth: 196
    implicitHeight: 55

    Rectangle {
        width: 196
        height: 55
        radius: 14
        border.color: "#123A56"
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0; color: "#43A9E2" }
            GradientStop { position: 1; color: "#0E5E92" }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 4
            radius: 10
            color: "transparent"
            border.color: "#FFC530"
            border.width: 2
        }
        Rectangle {
            x: 9
            y: 7
            width: parent.width - 18
            height: parent.height * 0.36
            radius: 8
            color: "#FFFFFF"
            opacity: 0.28
        }
    }
}
