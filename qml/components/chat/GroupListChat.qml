import QtQuick
import Tidewarden

// The frame of the chat history.
Item {
    id: frame

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: "#F2FAFD"
        border.color: "#2F8FCB"
        border.width: 1
    }
    ListChat {
        id: listChat
        anchors.fill: parent
        anchors.margins: 4
    }
}
