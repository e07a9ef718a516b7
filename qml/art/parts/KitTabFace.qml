import QtQuick

// A stretchable tab: rounded on top, square at the bottom where it meets its panel, with an ink
// outline and a gloss.
Item {
    id: face
    property color topColor
    property color bottomColor
    property real corner: 10
    property real outline: 2
    property real glossOpacity: 0.35

    clip: true

    Rectangle {
        width: face.width
        height: face.height + face.corner
        radius: face.corner
        border.color: "#123A56"
        border.width: face.outline
        gradient: Gradient {
            GradientStop { position: 0; color: face.topColor }
            GradientStop { position: 1; color: face.bottomColor }
        }
    }
    Rectangle {
        x: face.outline + 3
        y: face.outline + 2
        width: face.width - 2 * x
        height: face.height * 0.4
        radius: Math.max(0, face.corner - face.outline - 2)
        color: "#FFFFFF"
        opacity: face.glossOpacity
    }
}
