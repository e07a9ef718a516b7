import QtQuick
import Tidewarden

// The look of an in-game gift notice: a plate with the gift's picture and its text.
Item {
    id: view
    property var notice

    width: 250
    height: 86

    Rectangle {
        id: imageBg
        anchors.fill: parent
        radius: 14
        gradient: Gradient {
            GradientStop { position: 0; color: "#E64FC3F7" }
            GradientStop { position: 1; color: "#E61E88C7" }
        }
        border.color: "#123A56"
        border.width: 3
    }
    Row {
        id: group
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Image {
            id: image
            width: 64
            height: 64
            anchors.verticalCenter: parent.verticalCenter
            source: view.notice ? view.notice.iconURI.split("?")[0] : ""
            fillMode: Image.PreserveAspectFit
            asynchronous: true
        }
        Text {
            width: 158
            anchors.verticalCenter: parent.verticalCenter
            text: view.notice ? view.notice.labelText : ""
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
            color: "#FFFFFF"
            font.pixelSize: 15
            font.bold: true
            style: Text.Outline
            styleColor: "#0B2A40"
        }
    }
}
