import QtQuick
import Tidewarden

// The plate of a row of the shop's chips and VIP lists.
MovieClip {
    implicitWidth: 420
    implicitHeight: 58

    Rectangle {
        anchors.fill: parent
        radius: 12
        gradient: Gradient {
            GradientStop { position: 0; color: "#E1F5FE" }
            GradientStop { position: 1; color: "#81D4FA" }
        }
        border.color: "#123A56"
        border.width: 2
    }
}
