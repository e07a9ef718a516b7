import QtQuick
import Tidewarden

// What the two gift pop-ups show: the other player's avatar, the gift, the text, the wall-post
// button and the close button. Enter posts, Escape closes.
PopUpView {
    id: root
    readonly property GiftPopUp gift: controller as GiftPopUp
    property string title
    property string avatarHint

    implicitWidth: 440
    implicitHeight: 380

    Keys.onReturnPressed: root.gift.keyEnter()
    Keys.onEnterPressed: root.gift.keyEnter()
    Keys.onEscapePressed: root.gift.keyEscape()

    PopUpBackdrop {
        anchors.fill: parent
        title: root.title
    }
    PopUpCloseButton {
        id: buttonClose
        objectName: "buttonClose"
        x: parent.width - width - 15
        y: 11
        onClicked: root.gift.clickClose()
    }
    Rectangle {
        x: 24
        y: 62
        width: parent.width - 48
        height: 170
        radius: 16
        color: "#601976B0"
        border.color: "#123A56"
        border.width: 3

        Column {
            x: 18
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            GroupAvatar {
                objectName: "avatar"
                width: 96
                height: 96
                userInfo: root.gift ? root.gift.userInfo : null
                source: root.gift && root.gift.userInfo ? root.gift.userInfo.photo : ""
                MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: root.gift.clickAvatar() }
            }
            ShopText {
                width: 96
                horizontalAlignment: Text.AlignHCenter
                text: root.avatarHint
                font.pixelSize: 13
                color: "#FFE89A"
            }
        }
        ArtClip { x: 132; y: 58; width: 40; height: 40; className: "MCGift" }
        Image {
            id: image
            x: parent.width - 128
            y: 20
            width: 110
            height: 110
            source: root.gift ? root.gift.iconURI.split("?")[0] : ""
            fillMode: Image.PreserveAspectFit
            asynchronous: true
        }
        ShopText {
            x: 150
            y: parent.height - 34
            width: parent.width - 160
            horizontalAlignment: Text.AlignHCenter
            text: root.gift ? root.gift.productDescription : ""
            color: "#FFE89A"
            font.pixelSize: 20
        }
    }
    ShopText {
        id: labelText
        x: 24
        y: 240
        width: parent.width - 48
        height: 56
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        text: root.gift ? root.gift.labelText : ""
    }
    ButtonGreenBigSkin {
        id: buttonPost
        objectName: "buttonPost"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 14
        enabled: root.gift !== null && root.gift.postEnabled
        text: SLocals.texts.socialPostConfirm
        onClicked: root.gift.clickPost()
    }
}
