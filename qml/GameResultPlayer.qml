import QtQuick
import Tidewarden

// One side of the game-over pop-up: the player's avatar with the VIP badge, the name and the
// points.
Item {
    id: side
    property UserInfo userInfo
    property bool vip: false
    property string pointsText
    signal avatarClicked()

    width: 176
    height: 120

    GroupAvatar {
        id: avatar
        objectName: "avatar"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 72
        height: 72
        source: side.userInfo ? side.userInfo.photo : ""
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: side.avatarClicked()
        }
    }
    ArtClip {
        objectName: "vip"
        x: avatar.x + avatar.width - width + 8
        y: avatar.y + avatar.height - height + 4
        className: "MCVIP"
        visible: side.vip
    }
    Text {
        objectName: "labelName"
        y: avatar.height + 4
        width: parent.width
        text: side.userInfo ? side.userInfo.name : ""
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        color: "#FFFFFF"
        style: Text.Outline
        styleColor: "#0B2A40"
        font.pixelSize: 18
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
    }
    Text {
        objectName: "labelPoints"
        y: avatar.height + 26
        width: parent.width
        text: side.pointsText
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        color: "#FFE89A"
        style: Text.Outline
        styleColor: "#0B2A40"
        font.pixelSize: 15
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10

        Rectangle {
            z: -1
            anchors.centerIn: parent
            width: parent.contentWidth + 16
            height: parent.contentHeight + 4
            radius: height / 2
            color: "#B30B3F63"
        }
    }
}
