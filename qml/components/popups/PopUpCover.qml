import QtQuick
import Tidewarden

// Lies under the top modal pop-up: dims the application and takes its input.
Rectangle {
    anchors.fill: parent
    color: "#730A2A45"

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        onWheel: (wheel) => wheel.accepted = true
    }
}
