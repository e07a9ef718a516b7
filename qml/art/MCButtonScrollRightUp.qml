import QtQuick
import QtQuick.Shapes
import Tidewarden

// The tops strip's paging button to the right (Up): a tall blue key with an arrow.
MovieClip {
    implicitWidth: 24
    implicitHeight: 60

    Rectangle {
        anchors.fill: parent
        radius: 8
        gradient: Gradient {
            GradientStop { position: 0; color: "#43A9E2" }
            GradientStop { position: 1; color: "#1B6DA6" }
        }
        border.color: "#123A56"
        border.width: 2
    }
    Shape {
        anchors.fill: parent
        ShapePath {
            fillColor: "#FFFFFF"
            strokeColor: "#123A56"
            strokeWidth: 1
            startX: 17; startY: 30
            PathLine { x: 8; y: 18 } PathLine { x: 8; y: 42 } PathLine { x: 17; y: 30 }
        }
    }
}
