import QtQuick
import Tidewarden

// The slate button face that toasts stand on: a rounded tile with a white rim and a gloss.
MovieClip {
    implicitWidth: 58
    implicitHeight: 58

    Rectangle {
        x: 2
        y: 4
        width: 56
        height: 54
        radius: 14
        color: "#55062238"
    }
    Rectangle {
        width: 56
        height: 54
        radius: 14
        border.color: "#123A56"
        border.width: 2.5
        gradient: Gradient {
            GradientStop { position: 0; color: "#DDE7EE" }
            GradientStop { position: 0.5; color: "#9FB3C2" }
            GradientStop { position: 1; color: "#6E8597" }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 3
            radius: 11
            color: "transparent"
            border.color: "#F4F9FC"
            border.width: 1.5
            opacity: 0.9
        }
        Rectangle {
            x: 7
            y: 4
            width: 42
            height: 20
            radius: 9
            color: "#55FFFFFF"
        }
    }
}
