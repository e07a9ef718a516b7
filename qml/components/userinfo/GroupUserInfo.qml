import QtQuick
import Tidewarden

// The player profile pop-up: the player's picture and name, and the Duel button for another
// player. Escape closes it.
PopUpView {
    id: root
    readonly property GroupUserInfoBase popUp: controller as GroupUserInfoBase
    readonly property UserInfoGorm userInfo: root.popUp ? root.popUp.userInfo : null

    implicitWidth: 360
    implicitHeight: root.popUp && root.popUp.canDuel ? 370 : 300

    Keys.onEscapePressed: root.popUp.clickClose()

    PopUpBackdrop {
        anchors.fill: parent
        title: SLocals.texts.popUpUserInfoTitle
    }
    PopUpCloseButton {
        x: parent.width - width - 15
        y: 11
        onClicked: root.popUp.clickClose()
    }
    GroupAvatar {
        id: avatar
        anchors.horizontalCenter: parent.horizontalCenter
        y: 78
        width: 128
        height: 128
        cache: false
        userInfo: root.userInfo
        source: root.userInfo ? root.userInfo.photo : ""
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: avatar.y + avatar.height + 16
        spacing: 8
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 280)
            elide: Text.ElideRight
            text: root.userInfo ? root.userInfo.name : ""
            textFormat: Text.PlainText
            color: "#FFFFFF"
            font.pixelSize: 24
            font.bold: true
            style: Text.Outline
            styleColor: "#0B2A40"
        }
        ArtClip {
            anchors.verticalCenter: parent.verticalCenter
            width: 38
            height: 20
            className: "MCVIP"
            visible: root.userInfo ? root.userInfo.vip : false
        }
    }
    PopUpButton {
        objectName: "buttonDuel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 26
        visible: root.popUp ? root.popUp.canDuel : false
        label: SLocals.texts.popUpUserInfoButtonDuel
        onClicked: root.popUp.clickDuel()
    }
}
