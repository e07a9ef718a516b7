import QtQuick
import Tidewarden

// The main group, 730 x 730 design units, children from bottom to top.
Item {
    id: main
    objectName: "groupMain"
    property GroupMainBase controller: Tidewarden.groupMain

    width: 730
    height: 730

    GroupLobby { controller: main.controller ? main.controller.groupLobby : null }
    GroupGame { controller: main.controller ? main.controller.groupGame : null }
    ArtClip {
        id: mcConnection
        className: "MCConnectionTW"
        x: 365 - width / 2
        y: 268 - height / 2
        visible: SGlobal.state !== SGlobal.NONE && !SSocketHTTP.connectedAndAuth
        playsWhileShown: true
    }
    GroupGirls { visible: false }
    GroupTops { controller: main.controller ? main.controller.groupTops : null }
    GroupCrossPromo { controller: main.controller ? main.controller.groupCrossPromo : null }
    GroupConnection { controller: main.controller ? main.controller.groupConnection : null }
    Text {
        id: labelClientVersion
        x: 6
        y: 519
        text: main.controller ? main.controller.labelClientVersion : ""
        textFormat: Text.PlainText
        color: "#E8F7FC"
        font.pixelSize: 11
        MouseArea {
            anchors.fill: parent
            onClicked: main.controller.copyClientVersion()
        }
    }
}
