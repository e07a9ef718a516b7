import QtQuick
import Tidewarden

// The row that invites a social-network friend: the table with the letter, the friend on show
// (the next one every 30 s) and the invitation label; a click anywhere on them invites.
ItemRendererInviteFriendTableBase {
    id: row
    property var item

    implicitHeight: 58

    ArtClip {
        x: 6
        anchors.verticalCenter: parent.verticalCenter
        width: 64
        height: 48
        className: "MCItemTableInviteFriend"
        MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: row.click() }
    }
    GroupAvatar {
        id: image
        x: 78
        anchors.verticalCenter: parent.verticalCenter
        width: 46
        height: 46
        userInfo: row.userInfo
        source: row.userInfo ? row.userInfo.photo : ""
        MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: row.click() }
    }
    Column {
        x: 134
        anchors.verticalCenter: parent.verticalCenter
        TableRowLabel {
            id: label
            text: SLocals.texts.buttonInviteFriend
            color: "#FFE89A"
            MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: row.click() }
        }
        TableRowLabel {
            id: labelName
            font.pixelSize: 14
            text: row.userInfo ? row.userInfo.name : ""
            MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: row.click() }
        }
    }
}
