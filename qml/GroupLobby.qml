import QtQuick
import Tidewarden

// The lobby screen (its halls, tables and menu arrive with the lobby).
Item {
    id: lobby
    property QtObject controller

    width: 730
    height: 537
    visible: controller ? controller.visible : false

    ArtClip { className: "MCLobbyBgTW" }
    Rectangle {
        x: 215
        y: 300
        width: 300
        height: 64
        radius: 14
        color: "#CC0B4F74"
        border.color: "#BFEFFF"
        border.width: 2
        Text {
            anchors.centerIn: parent
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 20
            font.bold: true
            text: SSocketHTTP.connectedAndAuth ? SLobby.userInfo.name : SLocals.texts.labelReconnection
        }
    }
}
