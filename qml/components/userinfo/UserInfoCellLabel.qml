import QtQuick

// The caption at the foot of a profile strip's cell.
Text {
    x: 3
    y: parent.height - 22
    width: parent.width - 6
    height: 18
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    textFormat: Text.PlainText
    elide: Text.ElideRight
    color: "#FFFFFF"
    font.pixelSize: 11
    font.bold: true
    style: Text.Outline
    styleColor: "#0B2A40"
}
