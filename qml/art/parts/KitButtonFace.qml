import QtQuick

// A stretchable button face: a rounded two-tone body with an ink outline, a gloss over its upper
// part and a darker rim along the bottom. Its corners keep their radius at any size; a picture
// stretches it by setting its width and height.
Item {
    id: face
    property color topColor
    property color bottomColor
    property color rimColor: Qt.darker(bottomColor, 1.4)
    property real corner: 10
    property real outline: 2
    property real rim: 3
    property real bodyOpacity: 1
    property real glossOpacity: 0.38
    // A face that looks pressed in: darker on top, no gloss.
    property bool sunken: false

    Rectangle {
        y: 2
        width: face.width
        height: face.height
        radius: face.corner
        color: "#123A56"
        opacity: face.sunken ? 0 : 0.3
    }
    Rectangle {
        width: face.width
        height: face.height
        radius: face.corner
        color: face.rimColor
        opacity: face.bodyOpacity
    }
    Rectangle {
        width: face.width
        height: face.height - face.rim
        radius: face.corner
        opacity: face.bodyOpacity
        gradient: Gradient {
            GradientStop { position: 0; color: face.sunken ? face.bottomColor : face.topColor }
            GradientStop { position: 1; color: face.sunken ? face.topColor : face.bottomColor }
        }
    }
    Rectangle {
        x: face.outline + 3
        y: face.outline + 2
        width: face.width - 2 * x
        height: (face.height - face.rim) * 0.42
        radius: Math.max(0, face.corner - face.outline - 2)
        color: "#FFFFFF"
        opacity: face.sunken ? 0.12 : face.glossOpacity
    }
    Rectangle {
        width: face.width
        height: face.height
        radius: face.corner
        color: "transparent"
        border.color: "#123A56"
        border.width: face.outline
    }
}
