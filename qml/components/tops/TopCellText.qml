import QtQuick

// A line of a tops cell: small white text, centred, cut with an ellipsis; server texts stay plain.
Text {
    x: 3
    width: parent ? parent.width - 6 : 72
    horizontalAlignment: Text.AlignHCenter
    elide: Text.ElideRight
    textFormat: Text.PlainText
    color: "#FFFFFF"
    font.pixelSize: 12
    font.bold: true
    style: Text.Outline
    styleColor: "#123A56"
}
