import QtQuick
import Tidewarden

// The medal of place 1: a ribbon and a round medal with the number.
MovieClip {
    implicitWidth: 40
    implicitHeight: 44

    Rectangle {
        x: 12
        y: 0
        width: 7
        height: 18
        color: "#E53935"
        border.color: "#123A56"
        border.width: 1
        rotation: -18
    }
    Rectangle {
        x: 21
        y: 0
        width: 7
        height: 18
        color: "#E53935"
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
            GradientStop { position: 0; color: "#FFF3A0" }
            GradientStop { position: 0.55; color: "#FFC530" }
            GradientStop { position: 1; color: "#C98A00" }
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
            text: "1"
            color: "#FFFFFF"
            style: Text.Outline
            styleColor: "#5A3A00"
            font.pixelSize: 18
            font.bold: true
        }
    }
}
