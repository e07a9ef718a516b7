import QtQuick
import Tidewarden

// The medal of place 3: a ribbon and a round medal with the number.
MovieClip {
    implicitWidth: 40
    implicitHeight: 44

    Rectangle {
        x: 12
        y: 0
        width: 7
        height: 18
        color: "#43A047"
        border.color: "#123A56"
        border.width: 1
        rotation: -18
    }
    Rectangle {
        x: 21
        y: 0
        width: 7
        height: 18
        color: "#43A047"
        border.color: "#123A56"
        border.width: 1
        rotation: 18
    }
    Rectangle {
        x: 4
        y: 10
        width: 32
        height: 32
        radius: 16
        border.color: "#123A56"
        border.width: 2
        gradient: Gradient {
            GradientStop { position: 0; color: "#FFD9B0" }
            GradientStop { position: 0.55; color: "#D9873E" }
            GradientStop { position: 1; color: "#8D4E1A" }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 4
            radius: width / 2
            color: "transparent"
            border.color: "#FFFFFF"
            border.width: 1
            opacity: 0.7
        }
        Text {
            anchors.centerIn: parent
            text: "3"
            color: "#FFFFFF"
            style: Text.Outline
            styleColor: "#5A3A00"
            font.pixelSize: 18
            font.bold: true
        }
    }
}
