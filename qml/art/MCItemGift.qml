import QtQuick
import Tidewarden

// The plate of a profile's make-gift slot while pointed at: warm gold, with a light rim.
MovieClip {
    implicitWidth: 72
    implicitHeight: 72

    Rectangle {
        anchors.fill: parent
        radius: 14
        gradient: Gradient {
            GradientStop { position: 0; color: "#FFF3C4" }
            GradientStop { position: 1; color: "#FFC94D" }
        }
        border.color: "#123A56"
        border.width: 3
    }
}
