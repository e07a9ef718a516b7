import QtQuick
import Tidewarden

// The plate of a quest row: a light sea-blue band with a dark outline; stretched to the row.
MovieClip {
    id: clip
    implicitWidth: 540
    implicitHeight: 78

    Rectangle {
        anchors.fill: parent
        radius: 14
        border.color: "#123A56"
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0; color: "#E1F5FE" }
            GradientStop { position: 1; color: "#8FD0F2" }
        }
    }
}
