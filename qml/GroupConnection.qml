import QtQuick
import QtQuick.Templates as T
import Tidewarden

// Shown while the connection is lost; a tap anywhere asks for the next reconnection attempt.
Item {
    id: layer
    property QtObject controller

    width: 730
    height: 537
    visible: SGlobal.state !== 0 && !SSocketHTTP.connectedAndAuth
    enabled: controller ? controller.enabled : true
    onVisibleChanged: if (controller) visible ? controller.shown() : controller.hidden()

    Rectangle {
        id: myCanvas
        anchors.fill: parent
        color: "#990A3550"
    }
    MouseArea {
        anchors.fill: parent
        onClicked: layer.controller.tap()
    }
    Rectangle {
        anchors.centerIn: parent
        width: 380
        height: 190
        radius: 18
        color: "#0E5E8A"
        border.color: "#9FE3FF"
        border.width: 3

        Text {
            x: 0
            y: 22
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 22
            font.bold: true
            text: SLocals.texts.labelConnectionLost
        }
        Text {
            id: labelReconnection
            y: 62
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            color: "#CDEFFF"
            font.pixelSize: 16
            visible: !layer.enabled
            text: SLocals.texts.labelReconnection
        }
        Text {
            id: labelDots
            y: 52
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            color: "#CDEFFF"
            font.pixelSize: 30
            font.bold: true
            visible: layer.enabled
            text: layer.controller ? layer.controller.labelDots : ""
        }
        BlueReconnectionSkin {
            id: button
            x: (parent.width - width) / 2
            y: 112
            text: SLocals.texts.buttonReconnection
            onClicked: layer.controller.tap()
        }
    }
}
