import QtQuick
import Tidewarden

// One benefit line of the VIP tab: a green tick and its text, which shrinks to the line's width.
Row {
    id: line
    property string text
    spacing: 6
    ArtClip { id: tick; anchors.verticalCenter: parent.verticalCenter; width: 22; height: 22; className: "MCCheckGreen" }
    ShopText {
        anchors.verticalCenter: parent.verticalCenter
        width: line.width - tick.width - line.spacing
        text: line.text
        font.pixelSize: 14
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
    }
}
