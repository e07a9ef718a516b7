import QtQuick
import QtQuick.Templates as T
import Tidewarden

// Shown while the connection is lost; a tap anywhere asks for the next reconnection attempt.
Item {
    id: overlay
    property GroupConnectionBase controller

    width: 730
    height: 537
    visible: SGlobal.state !== SGlobal.NONE && !SSocketHTTP.connectedAndAuth
    enabled: controller ? controller.enabled : true
    onVisibleChanged: if (controller) visible ? controller.shown() : controller.hidden()

    component Dot: Rectangle {
        width: 22
        height: 22
        radius: 11
        color: "#FFE89A"
        border.color: "#0B2A40"
        border.width: 2
    }

    Rectangle {
        id: myCanvas
        // Dims the whole window, not only the design area, as the pop-ups' cover does.
        x: -width / 2 + overlay.width / 2
        y: -height / 2 + overlay.height / 2
        width: overlay.width * 4
        height: overlay.height * 4
        color: "#730A2A45"
    }
    MouseArea {
        anchors.fill: myCanvas
        hoverEnabled: true
        onClicked: overlay.controller.tap()
    }
    PopUpBackdrop {
        id: panel
        anchors.centerIn: parent
        width: 400
        height: 226
        title: SLocals.texts.labelConnectionLost

        // The ship's wheel of the waiting connection, which the panel would hide otherwise.
        ArtClip {
            x: 96
            y: 66
            width: 76
            height: 76
            className: "MCConnectionTW"
            playsWhileShown: true
        }
        Text {
            id: labelReconnection
            x: 200
            y: 90
            width: parent.width - x - 16
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            color: "white"
            style: Text.Raised
            styleColor: "#0B3F63"
            font.pixelSize: 20
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            visible: !overlay.enabled
            text: SLocals.texts.labelReconnection
        }
        // Three dots beside the turning wheel, lit one more at each tick of the controller's dots.
        Row {
            id: labelDots
            readonly property int lit: overlay.controller ? overlay.controller.labelDots.length : 0
            x: 204
            y: 93
            spacing: 18
            visible: overlay.enabled

            Dot { opacity: labelDots.lit > 0 ? 1 : 0.3 }
            Dot { opacity: labelDots.lit > 1 ? 1 : 0.3 }
            Dot { opacity: labelDots.lit > 2 ? 1 : 0.3 }
        }
        BlueReconnectionSkin {
            id: button
            x: (parent.width - width) / 2
            y: parent.height - height - 26
            text: SLocals.texts.buttonReconnection
            onClicked: overlay.controller.tap()
        }
    }
}
