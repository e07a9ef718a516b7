import QtQuick
import Tidewarden

// A text line of the visit-bonus pop-ups: bold white on the sea blue, centred, wrapping.
Text {
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignHCenter
    color: "#FFFFFF"
    style: Text.Raised
    styleColor: "#0B3F63"
    font.pixelSize: 17
    font.bold: true
}
