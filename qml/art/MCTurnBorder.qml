import QtQuick
import Tidewarden

// The border of the player who holds the turn: a bold gold rim with a soft glow round a player's
// panel, which flares twice each time the turn comes to that side.
MovieClip {
    id: border
    implicitWidth: 320
    implicitHeight: 76

    onVisibleChanged: if (visible) flare.restart()

    Rectangle {
        id: glow
        anchors.fill: parent
        anchors.margins: -4
        radius: 22
        color: "transparent"
        border.color: "#FFE066"
        border.width: 6
        opacity: 0
    }
    Rectangle {
        anchors.fill: parent
        radius: 18
        color: "transparent"
        border.color: "#8CFFC530"
        border.width: 5
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        radius: 16
        color: "#2EFFE89A"
        border.color: "#FFC530"
        border.width: 4
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 6
        radius: 12
        color: "transparent"
        border.color: "#E6FFF3C4"
        border.width: 1.5
    }

    SequentialAnimation {
        id: flare
        loops: 2
        NumberAnimation { target: glow; property: "opacity"; from: 0; to: 1; duration: 180; easing.type: Easing.OutQuad }
        NumberAnimation { target: glow; property: "opacity"; to: 0; duration: 320; easing.type: Easing.InQuad }
    }
}
