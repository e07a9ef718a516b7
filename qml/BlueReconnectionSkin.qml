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

    background: Rectangle {
        radius: 14
        border.width: 2
        border.color: "#0A3F63"
        color: control.viewState === "over" ? "#49C2F2" : (control.viewState === "disabled" ? "#7FA7BC" : "#1F9BD8")
        Rectangle {
            x: 4; y: 4
            width: parent.width - 8
            height: parent.height / 2 - 4
            radius: 10
            color: "#33FFFFFF"
        }
    }
    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        color: "white"
        opacity: control.viewState === "disabled" ? 0.8 : 1
        font.pixelSize: 19
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
