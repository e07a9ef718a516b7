import QtQuick
import Tidewarden

// The medal of place 2: a ribbon and a round medal with the number.
MovieClip {
    implicitWidth: 40
    implicitHeight: 44

    Rectangle {
        x: 12
        y: 0
        width: 7
        height: 18
        color: "#1E88E5"
        border.color: "#123A56"
        border.width: 1
        rotation: -18
    }
    Rectangle {
        x: 21
        y: 0
        width: 7
        height: 18
        color: "#1E88E5"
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
            GradientStop { position: 0; color: "#FFFFFF" }
            GradientStop { position: 0.55; color: "#CFD8DC" }
            GradientStop { position: 1; color: "#8FA1AB" }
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
            text: "2"
            color: "#FFFFFF"
            style: Text.Outline
            styleColor: "#5A3A00"
            font.pixelSize: 18
            font.bold: true
        }
    }
}
