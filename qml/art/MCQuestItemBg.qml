import QtQuick
import Tidewarden

// The plate of a list row: a light sea-blue band with a white rim and a soft gloss.
MovieClip {
    implicitWidth: 540
    implicitHeight: 50

    Rectangle {
        anchors.fill: parent
        radius: 12
        border.color: "#123A56"
        border.width: 2
        gradient: Gradient {
            GradientStop { position: 0; color: "#8ED8F8" }
            GradientStop { position: 1; color: "#3EA6DC" }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 3
            radius: 9
            color: "transparent"
            border.color: "#E1F5FE"
            border.width: 1
            opacity: 0.9
        }
        Rectangle {
            x: 8
            y: 4
            width: parent.width - 16
            height: parent.height * 0.38
            radius: 7
            color: "#FFFFFF"
            opacity: 0.22
        }
    }
}
