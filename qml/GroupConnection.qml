import QtQuick
import QtQuick.Templates as T
import Tidewarden

// Shown while the connection is lost; a tap anywhere asks for the next reconnection attempt.
Item {
    id: layer
    property GroupConnectionBase controller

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

        // The ship's wheel of the waiting connection, which the panel would hide otherwise.
        ArtClip {
            x: 34
            y: 66
            width: 76
            height: 76
            className: "MCConnectionTW"
        }
        Text {
            id: labelReconnection
            x: 120
            y: 88
            width: parent.width - 150
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            color: "white"
            style: Text.Raised
            styleColor: "#0B3F63"
            font.pixelSize: 20
            font.bold: true
            wrapMode: Text.WordWrap
            visible: !layer.enabled
            text: SLocals.texts.labelReconnection
        }
        // The dots grow beside the turning wheel.
        Text {
            id: labelDots
            x: 124
            y: 50
            width: parent.width - 150
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            color: "#FFE89A"
            style: Text.Outline
            styleColor: "#0B2A40"
            font.pixelSize: 64
            font.bold: true
            font.letterSpacing: 10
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
