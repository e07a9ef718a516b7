import QtQuick
import Tidewarden

// A label button of the pop-ups: a glossy pill, green for confirming, orange for cancelling.
Item {
    id: button
    property string label
    property bool cancelling: false
    signal clicked()

    implicitWidth: Math.max(140, caption.implicitWidth + 48)
    implicitHeight: 52
    opacity: enabled ? 1 : 0.55

    Rectangle {
        x: 0
        y: 4
        width: parent.width
        height: parent.height
        radius: height / 2
        color: "#66062238"
    }
    Rectangle {
        id: pill
        width: parent.width
        height: parent.height
        y: area.pressed ? 3 : 0
        radius: height / 2
        border.color: "#123A56"
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0; color: button.cancelling ? "#FFC46B" : "#8EE07E" }
            GradientStop { position: 0.5; color: button.cancelling ? "#F08A24" : "#43B047" }
            GradientStop { position: 1; color: button.cancelling ? "#C25E10" : "#2A7D2E" }
        }
        Rectangle {
            x: 12
            y: 5
            width: parent.width - 24
            height: parent.height / 2 - 6
            radius: height / 2
            color: area.containsMouse ? "#66FFFFFF" : "#44FFFFFF"
        }
        Text {
            id: caption
            anchors.centerIn: parent
            text: button.label
            textFormat: Text.PlainText
            color: "white"
            style: Text.Outline
            styleColor: button.cancelling ? "#7A3A08" : "#1D5A20"
            font.pixelSize: 22
            font.bold: true
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
}
