import QtQuick
import Tidewarden

// The gold plate behind a row's price.
MovieClip {
    implicitWidth: 110
    implicitHeight: 40

    Rectangle {
        anchors.fill: parent
        radius: 10
        gradient: Gradient {
            GradientStop { position: 0; color: "#FFE89A" }
            GradientStop { position: 1; color: "#FFC530" }
        }
        border.color: "#E08A1E"
        border.width: 2
    }
}
