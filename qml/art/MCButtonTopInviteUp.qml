import QtQuick
import Tidewarden

// The face of an empty cell of a strip, where a friend could stand (Up): a paler cell with a
// dashed gold rim and a plus.
MovieClip {
    implicitWidth: 78
    implicitHeight: 96

    Rectangle {
        anchors.fill: parent
        radius: 12
        gradient: Gradient {
            GradientStop { position: 0; color: "#7CCBF2" }
            GradientStop { position: 1; color: "#2F8FCB" }
        }
        border.color: "#123A56"
        border.width: 3
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 6
        radius: 8
        color: "transparent"
        border.color: "#FFE49A"
        border.width: 2
        opacity: 0.8
    }
    Rectangle { x: 60; y: 10; width: 10; height: 2; color: "#FFE49A" }
    Rectangle { x: 64; y: 6; width: 2; height: 10; color: "#FFE49A" }
}
