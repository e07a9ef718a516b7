import QtQuick

// A text of the shop: bold white with a dark outline.
Text {
    color: "#FFFFFF"
    font.pixelSize: 17
    font.bold: true
    textFormat: Text.PlainText
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
    style: Text.Outline
    styleColor: "#0B2A40"
}
