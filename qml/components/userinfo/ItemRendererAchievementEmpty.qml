import QtQuick
import Tidewarden

// A place for an achievement still to be won.
Item {
    id: cell
    property QtObject item
    signal clicked()

    width: 72
    height: 72

    ArtClip { anchors.fill: parent; className: "MCItemGiftSelected"; opacity: 0.45 }
    Text {
        id: label
        anchors.centerIn: parent
        text: "?"
        textFormat: Text.PlainText
        color: "#E1F5FE"
        opacity: 0.8
        font.pixelSize: 34
        font.bold: true
        style: Text.Outline
        styleColor: "#0B2A40"
    }
}
