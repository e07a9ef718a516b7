import QtQuick
import Tidewarden

// A line of the chat history: its time, then its text, its smiley's picture or the gift's picture
// with "Gift received", in the colours of its author.
ItemRendererListChatBase {
    id: row

    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: row.width
        Text {
            id: labelDate
            text: row.labelDate
            textFormat: Text.PlainText
            color: row.dateColor
            font.pixelSize: 9
        }
        Text {
            id: labelText
            width: column.width
            visible: text !== ""
            text: row.labelText
            textFormat: Text.PlainText
            color: row.textColor
            font.pixelSize: 11
            wrapMode: Text.Wrap
        }
        Image {
            id: image
            width: 24
            height: 24
            visible: row.giftIconURI !== ""
            source: row.giftIconURI
            fillMode: Image.PreserveAspectFit
            asynchronous: true
        }
        ArtClip {
            id: imageSmile
            width: 20
            height: 20
            visible: row.smileIcon !== ""
            className: row.smileIcon
        }
    }
}
