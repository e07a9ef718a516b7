import QtQuick
import QtQuick.Templates as T
import Tidewarden

// Shown while the connection is lost; a tap anywhere asks for the next reconnection attempt.
Item {
    id: layer
    property QtObject controller

    width: 730
    height: 537
    visible: SGlobal.state !== SGlobal.NONE && !SSocketHTTP.connectedAndAuth
    enabled: controller ? controller.enabled : true
    onVisibleChanged: if (controller) visible ? controller.shown() : controller.hidden()

    Rectangle {
        id: myCanvas
        // Dims the whole window, not only the design area, as the pop-ups' cover does.
        x: -width / 2 + layer.width / 2
        y: -height / 2 + layer.height / 2
        width: layer.width * 4
        height: layer.height * 4
        color: "#730A2A45"
    }
    MouseArea {
        anchors.fill: myCanvas
        hoverEnabled: true
        onClicked: layer.controller.tap()
    }
    PopUpBackdrop {
        id: panel
        anchors.centerIn: parent
        width: 400
        height: 226
        title: SLocals.texts.labelConnectionLost

        Text {
            id: labelReconnection
            y: 78
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            color: "white"
            style: Text.Raised
            styleColor: "#0B3F63"
            font.pixelSize: 20
            font.bold: true
            visible: !layer.enabled
            text: SLocals.texts.labelReconnection
        }
        Text {
            id: labelDots
            y: 64
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            color: "#FFE89A"
            style: Text.Outline
            styleColor: "#0B2A40"
            font.pixelSize: 38
            font.bold: true
            visible: layer.enabled
            text: layer.controller ? layer.controller.labelDots : ""
        }
        BlueReconnectionSkin {
            id: button
            x: (parent.width - width) / 2
            y: parent.height - height - 26
            text: SLocals.texts.buttonReconnection
            onClicked: layer.controller.tap()
        }
    }
}
