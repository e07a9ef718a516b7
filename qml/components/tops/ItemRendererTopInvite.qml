import QtQuick
import Tidewarden

// An empty row of a strip: the friend who could stand here (another every minute) and the
// invitation; a click invites that friend.
ItemRendererTopInviteBase {
    id: cell
    property bool selected: false
    signal clicked()

    width: 78
    height: 96

    ArtClip { anchors.fill: parent; className: area.containsMouse ? "MCButtonTopInviteOver" : "MCButtonTopInviteUp" }
    GroupAvatar {
        id: image
        x: 19
        y: 6
        width: 40
        height: 40
        userInfo: cell.userInfo
        source: cell.userInfo ? cell.userInfo.photo : ""
        visible: cell.userInfo !== null
    }
    ArtClip { x: 19; y: 6; width: 40; height: 40; className: "MCFacebookIcon"; visible: cell.userInfo === null; opacity: 0.85 }
    TopCellText {
        id: labelName
        y: 47
        text: cell.userInfo ? cell.userInfo.name : ""
        font.pixelSize: 11
    }
    TopCellText {
        id: labelInviteFriend
        y: 62
        height: 30
        text: SLocals.texts.buttonInviteFriend
        color: "#FFE89A"
        font.pixelSize: 11
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        lineHeight: 0.9
        verticalAlignment: Text.AlignVCenter
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: { cell.onClick(); cell.clicked() }
    }
}
