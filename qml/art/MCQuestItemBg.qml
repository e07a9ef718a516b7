import QtQuick
import Tidewarden

// The backdrop of a list row: a light sea-blue bar with an ink rim and a glossy top.
MovieClip {
    implicitWidth: 380
    implicitHeight: 56

    Rectangle {
        anchors.fill: parent
        radius: 12
        border.color: "#123A56"
        border.width: 2
        gradient: Gradient {
            GradientStop { position: 0; color: "#8FD8F8" }
            GradientStop { position: 1; color: "#3A9BD6" }
        }
        Rectangle {
            x: 6
            y: 3
            width: parent.width - 12
            height: parent.height / 2 - 3
            radius: 9
            color: "#40FFFFFF"
        }
    }
}
