import QtQuick
import Tidewarden

// The plate under a gift of the shop's gift list.
MovieClip {
    implicitWidth: 120
    implicitHeight: 130

    Rectangle {
        anchors.fill: parent
        radius: 14
        gradient: Gradient {
            GradientStop { position: 0; color: "#B3E5FC" }
            GradientStop { position: 1; color: "#4FC3F7" }
        }
        border.color: "#123A56"
        border.width: 3
    }
}
