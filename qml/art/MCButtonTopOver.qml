import QtQuick
import Tidewarden

// The face of a player's cell in a strip (Over).
MovieClip {
    implicitWidth: 78
    implicitHeight: 96

    Rectangle {
        anchors.fill: parent
        radius: 12
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter("#4FC3F7", 1.25) }
            GradientStop { position: 1; color: "#4FC3F7" }
        }
        border.color: "#123A56"
        border.width: 3
    }
}
