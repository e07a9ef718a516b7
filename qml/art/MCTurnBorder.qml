import QtQuick
import Tidewarden

// The border of the player who holds the turn: a gold rim with a soft glow round a player's panel.
MovieClip {
    implicitWidth: 320
    implicitHeight: 76

    Rectangle {
        anchors.fill: parent
        radius: 18
        color: "transparent"
        border.color: "#59FFC530"
        border.width: 4
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        radius: 16
        color: "#1FFFE89A"
        border.color: "#FFC530"
        border.width: 3
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 5
        radius: 13
        color: "transparent"
        border.color: "#CCFFE89A"
        border.width: 1
    }
}
