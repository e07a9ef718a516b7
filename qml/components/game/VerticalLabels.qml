import QtQuick
import Tidewarden

// A small caption over a big text, both centred.
VerticalLabelsBase {
    id: root

    implicitWidth: Math.max(caption.implicitWidth, label.implicitWidth)
    implicitHeight: caption.implicitHeight + label.implicitHeight - 6

    Text {
        id: caption
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.textTop
        textFormat: Text.PlainText
        color: "#B3E5FC"
        font.pixelSize: 13
        font.bold: true
    }
    Text {
        id: label
        anchors.horizontalCenter: parent.horizontalCenter
        y: caption.implicitHeight - 6
        text: root.text
        textFormat: Text.PlainText
        color: "#FFFFFF"
        font.pixelSize: 36
        font.bold: true
        style: Text.Outline
        styleColor: "#0B2A40"
    }
}
