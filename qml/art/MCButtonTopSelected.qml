import QtQuick
import Tidewarden

// The face of a player's cell in a strip (Selected).
MovieClip {
    implicitWidth: 78
    implicitHeight: 96

    Rectangle {
        anchors.fill: parent
        radius: 12
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter("#FFC530", 1.25) }
            GradientStop { position: 1; color: "#FFC530" }
        }
        border.color: "#E08A1E"
        border.width: 3
    }
}
