pragma ComponentBehavior: Bound
import QtQuick

// A stretchable upright bar with round ends: the groove of a scroll bar or its thumb (with grip
// lines in its middle).
Item {
    id: face
    property color leftColor
    property color rightColor
    property color edge: "#123A56"
    property real outline: 1.5
    property bool grip: false

    Rectangle {
        width: face.width
        height: face.height
        radius: face.width / 2
        border.color: face.edge
        border.width: face.outline
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: face.leftColor }
            GradientStop { position: 1; color: face.rightColor }
        }
    }
    Column {
        visible: face.grip && face.height > 24
        anchors.centerIn: parent
        spacing: 2
        Repeater {
            model: 3
            Rectangle {
                width: face.width * 0.45
                height: 1.5
                radius: 1
                color: "#FFFFFF"
                opacity: 0.8
            }
        }
    }
}
