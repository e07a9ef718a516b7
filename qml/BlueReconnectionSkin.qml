import QtQuick
import QtQuick.Templates as T

// The reconnection button: up and down share one fill, over has a second, disabled a third; when
// disabled the labels fade to 0.8 while the skin stays opaque.
T.Button {
    id: control
    implicitWidth: 220
    implicitHeight: 52
    hoverEnabled: true

    readonly property string viewState: !enabled ? "disabled" : (down ? "down" : (hovered ? "over" : "up"))

    background: Item {
        Rectangle {
            y: 4
            width: parent.width
            height: parent.height
            radius: height / 2
            color: "#66062238"
        }
        Rectangle {
            width: parent.width
            height: parent.height
            y: control.viewState === "down" ? 3 : 0
            radius: height / 2
            border.width: 3
            border.color: "#123A56"
            gradient: Gradient {
                GradientStop { position: 0; color: control.viewState === "over" ? "#9BE4FF" : (control.viewState === "disabled" ? "#B5C9D4" : "#7FD6FF") }
                GradientStop { position: 0.5; color: control.viewState === "over" ? "#3FB8F0" : (control.viewState === "disabled" ? "#8AA6B5" : "#1F9BD8") }
                GradientStop { position: 1; color: control.viewState === "disabled" ? "#5F7E8F" : "#0E6AA6" }
            }
            Rectangle {
                x: 12
                y: 5
                width: parent.width - 24
                height: parent.height / 2 - 6
                radius: height / 2
                color: "#44FFFFFF"
            }
        }
    }
    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        color: "white"
        style: Text.Outline
        styleColor: "#0B3F63"
        opacity: control.viewState === "disabled" ? 0.8 : 1
        font.pixelSize: 21
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        topPadding: control.viewState === "down" ? 3 : 0
    }
}
