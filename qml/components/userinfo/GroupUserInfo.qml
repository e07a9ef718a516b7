import QtQuick
import Tidewarden

// The player profile pop-up: the picture (a click opens the player's page on the social
// network), the name with the VIP mark, chips, rating and dates, the achievements and gifts
// strips with their paging buttons, and the Duel button for another player. Escape closes it.
PopUpView {
    id: root
    readonly property GroupUserInfoBase info: controller as GroupUserInfoBase
    readonly property UserInfoGorm userInfo: info ? info.userInfo : null
    readonly property bool canDuel: info ? info.canDuel : false

    implicitWidth: 520
    implicitHeight: root.canDuel ? 486 : 426

    Keys.onEscapePressed: root.info.clickClose()

    PopUpBackdrop {
        anchors.fill: parent
        title: SLocals.texts.popUpUserInfoTitle
    }
    PopUpCloseButton {
        id: buttonClose
        objectName: "buttonClose"
        x: parent.width - width - 15
        y: 11
        onClicked: root.info.clickClose()
    }
    GroupAvatar {
        id: image
        objectName: "image"
        x: 28
        y: 70
        width: 104
        height: 104
        cache: false
        userInfo: root.userInfo
        source: root.userInfo ? root.userInfo.photo : ""
        MouseArea { anchors.fill: parent; onClicked: root.info.clickAvatar() }
    }
    ArtClip {
        x: image.x + 2
        y: image.y + 2
        width: 18
        height: 18
        className: "MCOnline"
        visible: root.userInfo !== null && root.userInfo.online
    }
    Row {
        id: nameRow
        x: 150
        y: 68
        spacing: 8
        ShopText {
            id: labelName
            objectName: "labelName"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.width - 240)
            text: root.userInfo ? root.userInfo.name : ""
            font.pixelSize: 24
        }
        ArtClip {
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 24
            className: "MCVIP"
            visible: root.info ? root.info.vip : false
        }
    }
    Row {
        id: purseRow
        x: 150
        y: 106
        spacing: 18
        Row {
            spacing: 6
            ArtClip { anchors.verticalCenter: parent.verticalCenter; width: 26; height: 26; className: "MCChipIcon" }
            ShopText {
                anchors.verticalCenter: parent.verticalCenter
                text: root.info ? SLocals.shortNumber(root.info.chips) : ""
                color: "#FFE89A"
            }
        }
        Row {
            spacing: 6
            ArtClip { anchors.verticalCenter: parent.verticalCenter; width: 26; height: 26; className: "MCStarELO" }
            ShopText {
                anchors.verticalCenter: parent.verticalCenter
                text: root.info ? String(root.info.ELO) : ""
                color: "#FFE89A"
            }
        }
    }
    Column {
        x: 150
        y: 140
        spacing: 2
        ShopText {
            width: root.width - 170
            font.pixelSize: 13
            text: root.info ? root.info.labelRegisteredSince : ""
        }
        ShopText {
            width: root.width - 170
            font.pixelSize: 13
            text: root.info ? root.info.labelLastPlayTime : ""
        }
    }

    ShopText {
        id: labelAchievements
        x: 28
        y: 186
        font.pixelSize: 15
        text: root.info ? root.info.labelAchievements : ""
    }
    UserInfoPageButton {
        id: buttonLeftAchievements
        objectName: "buttonLeftAchievements"
        x: 24
        y: listAchievements.y + 16
        text: "◀"
        onClicked: root.info.achievementsPager.pageLeft()
    }
    UserInfoStrip {
        id: listAchievements
        objectName: "listAchievements"
        x: (root.width - width) / 2
        y: 210
        model: root.info ? root.info.acAchievements : null
        pager: root.info ? root.info.achievementsPager : null
        info: root.info
        onSelected: function(item) { root.info.selectAchievement(item) }
    }
    UserInfoPageButton {
        id: buttonRightAchievements
        objectName: "buttonRightAchievements"
        x: root.width - width - 24
        y: listAchievements.y + 16
        text: "▶"
        onClicked: root.info.achievementsPager.pageRight()
    }

    ShopText {
        id: labelGifts
        x: 28
        y: 292
        font.pixelSize: 15
        text: root.info ? root.info.labelGifts : ""
    }
    UserInfoPageButton {
        id: buttonLeft
        objectName: "buttonLeft"
        x: 24
        y: listGifts.y + 16
        text: "◀"
        onClicked: root.info.giftsPager.pageLeft()
    }
    UserInfoStrip {
        id: listGifts
        objectName: "listGifts"
        x: (root.width - width) / 2
        y: 316
        model: root.info ? root.info.acGifts : null
        pager: root.info ? root.info.giftsPager : null
        info: root.info
        gifts: true
        onSelected: function(item) { root.info.selectGift(item) }
    }
    UserInfoPageButton {
        id: buttonRight
        objectName: "buttonRight"
        x: root.width - width - 24
        y: listGifts.y + 16
        text: "▶"
        onClicked: root.info.giftsPager.pageRight()
    }

    PopUpButton {
        id: buttonDuel
        objectName: "buttonDuel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 20
        visible: root.canDuel
        label: SLocals.texts.popUpUserInfoButtonDuel
        onClicked: root.info.clickDuel()
    }
}
