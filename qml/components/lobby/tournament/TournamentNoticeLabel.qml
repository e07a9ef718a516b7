import QtQuick

// A line of the tournament pop-ups: bold white on the sea-blue panel, wrapped, centred.
Text {
    property int size: 18
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    visible: text !== ""
    color: "#FFFFFF"
    style: Text.Raised
    styleColor: "#0B3F63"
    font.pixelSize: size
    font.bold: true
    lineHeight: 1.1
}
