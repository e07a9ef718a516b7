import QtQuick
import Tidewarden

// The panel of the game's pop-ups: a rounded sea-blue board with a white rim, a soft shadow
// and a deep-blue title bar.
Item {
    id: backdrop
    property string title
    property real titleHeight: 46

    Rectangle {
        x: 4
        y: 7
        width: parent.width
        height: parent.height
        radius: 22
        color: "#4D062238"
    }
    Rectangle {
        id: board
        anchors.fill: parent
        radius: 22
        border.color: "#123A56"
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0; color: "#4FC3F7" }
            GradientStop { position: 0.55; color: "#1E88C7" }
            GradientStop { position: 1; color: "#0B5F8E" }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 4
            radius: 18
            color: "transparent"
            border.color: "#B3E5FC"
            border.width: 2
            opacity: 0.8
        }
    }
    Rectangle {
        id: titleBar
        x: 10
        y: 10
        width: parent.width - 20
        height: backdrop.titleHeight
        radius: 14
        border.color: "#123A56"
        border.width: 2
        gradient: Gradient {
            GradientStop { position: 0; color: "#1670A8" }
            GradientStop { position: 1; color: "#0B3F63" }
        }
        Rectangle {
            x: 8
            y: 4
            width: parent.width - 16
            height: parent.height / 2 - 4
            radius: 10
            color: "#33FFFFFF"
        }
        Text {
            anchors.fill: parent
            anchors.leftMargin: 50
            anchors.rightMargin: 50
            text: backdrop.title
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            color: "#FFE89A"
            style: Text.Outline
            styleColor: "#0B2A40"
            font.pixelSize: 24
            font.bold: true
        }
    }
}
