import QtQuick
import Tidewarden

// The game screen: the own board with its fleet on the left under the own player's panel, the
// opponent's board with the cannon below it on the right under the opponent's panel, the turn
// clocks (a bar in each panel, the count-down between them), the chips and VIP links to the shop
// and the settings buttons in the top bar, and the leave and deploy buttons under the own board.
// While the fleet is placed its parking places lie where the opponent's board stands, so the board
// and the cannon wait until the fleet has been sent.
Item {
    id: screen
    property GroupGameBase controller
    width: 730
    height: 537
    visible: controller ? controller.visible : false

    Binding { target: screen.controller; property: "groupGameBg"; value: groupGameBg; when: screen.controller !== null }
    Binding { target: screen.controller; property: "gOpponentShips"; value: gOpponentShips; when: screen.controller !== null }
    Binding { target: screen.controller; property: "gShips"; value: gShips; when: screen.controller !== null }
    Binding { target: screen.controller; property: "gCannon"; value: gCannon; when: screen.controller !== null }
    Binding { target: screen.controller; property: "groupTimer"; value: groupTimer; when: screen.controller !== null }
    Binding { target: screen.controller; property: "groupTimer0"; value: groupTimer0; when: screen.controller !== null }
    Binding { target: screen.controller; property: "groupTimer1"; value: groupTimer1; when: screen.controller !== null }
    Binding { target: screen.controller; property: "groupPopUpsSmall"; value: groupPopUpsSmall; when: screen.controller !== null }

    GroupGameBg { id: groupGameBg }

    ArtClip {
        className: "MCCellsArea"
        x: gShips.x
        y: gShips.y
    }
    GOpponentShips {
        id: gOpponentShips
        objectName: "gOpponentShips"
        x: 368
        y: 130
        gCannon: gCannon
        ownShips: gShips
        visible: SGame.deployFinished
    }
    GShips {
        id: gShips
        objectName: "gShips"
        x: 12
        y: 130
    }
    GCannon {
        id: gCannon
        objectName: "gCannon"
        // The gun's pivot 50 below the middle of the opponent board's bottom edge.
        x: 512
        y: 405
        visible: SGame.deployFinished
    }

    Row {
        id: shopLinks
        x: 16
        y: 8
        height: 32
        spacing: 8

        ArtClip {
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            height: 30
            className: "MCChipIcon"
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: screen.controller.openShop(0)
            }
        }
        LabelNumber {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(64, implicitWidth)
            text: SLobby.userInfo.money
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: screen.controller.openShop(0)
            }
        }
        LobbyLinkLabel {
            id: labelChips
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 16
            text: SLocals.texts.labelChips
            onClicked: screen.controller.openShop(0)
        }
        Item { width: 10; height: 1 }
        ArtClip {
            anchors.verticalCenter: parent.verticalCenter
            width: 36
            height: 32
            className: "MCVipBig"
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: screen.controller.openShop(1)
            }
        }
        LobbyLinkLabel {
            id: labelVIP
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 16
            text: SLocals.texts.labelVIP
            onClicked: screen.controller.openShop(1)
        }
        Item { width: 10; height: 1 }
        LobbyLinkLabel {
            id: labelShop
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 16
            text: SLocals.texts.buttonShop
            onClicked: screen.controller.openShop(0)
        }
    }

    GroupTimerDigits {
        id: groupTimer
        x: 322
        y: 52
        width: 86
        height: 60
        textTop: SGame.turnPosition === SGame.NOBODY ? SLocals.texts.labelTime : SLocals.texts.labelTurn
    }
    GroupTimer {
        id: groupTimer0
        x: 84
        y: 86
        width: 226
        height: 22
        visible: false
    }
    GroupTimer {
        id: groupTimer1
        x: 420
        y: 86
        width: 226
        height: 22
        visible: false
    }

    Item {
        id: ownPicture
        x: 12
        y: 48
        width: 68
        height: 68
        ArtClip {
            anchors.fill: parent
            className: "MCPlayerImageBg"
        }
        GroupAvatar {
            anchors.centerIn: parent
            width: 54
            height: 54
            source: SLobby.userInfo.photo
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: screen.controller.clickOwnPicture()
        }
    }
    Item {
        id: opponentPicture
        x: 650
        y: 48
        width: 68
        height: 68
        ArtClip {
            anchors.fill: parent
            className: "MCPlayerImageBg"
        }
        GroupAvatar {
            anchors.centerIn: parent
            width: 54
            height: 54
            visible: SGame.userInfoOpponent !== null
            source: SGame.userInfoOpponent ? SGame.userInfoOpponent.photo : ""
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: screen.controller.clickOpponentPicture()
        }
    }

    Row {
        x: 86
        y: 56
        spacing: 6
        Text {
            id: labelOwnName
            width: Math.min(implicitWidth, 170)
            elide: Text.ElideRight
            text: SLobby.userInfo.name
            textFormat: Text.PlainText
            color: "#FFFFFF"
            font.pixelSize: 17
            font.bold: true
            style: Text.Outline
            styleColor: "#0B2A40"
        }
        ArtClip {
            anchors.verticalCenter: labelOwnName.verticalCenter
            className: "MCVIP"
            visible: SLobby.userInfo.vip
        }
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 84
        y: 56
        spacing: 6
        layoutDirection: Qt.RightToLeft
        Text {
            id: labelOpponentName
            width: Math.min(implicitWidth, 170)
            elide: Text.ElideRight
            text: SGame.userInfoOpponent ? SGame.userInfoOpponent.name : ""
            textFormat: Text.PlainText
            color: "#FFFFFF"
            font.pixelSize: 17
            font.bold: true
            style: Text.Outline
            styleColor: "#0B2A40"
        }
        ArtClip {
            anchors.verticalCenter: labelOpponentName.verticalCenter
            className: "MCVIP"
            visible: SGame.userInfoOpponent !== null && SGame.userInfoOpponent.vip
        }
    }

    // The in-game gift notice stands here, over the parking places and the cannon's corner.
    Item {
        id: groupPopUpsSmall
        x: 468
        y: 434
        width: 256
        height: 100
    }

    ButtonOrangeSkin {
        id: buttonLeave
        x: 16
        y: 441
        height: 44
        text: SGame.training ? SLocals.texts.buttonEndTraining : SLocals.texts.buttonSurrender
        onClicked: screen.controller.clickLeave()
    }
    ButtonGreenBigSkin {
        id: buttonDeploy
        x: 348 - width
        y: 436
        height: 54
        visible: !SGame.deployFinished
        text: SLocals.texts.buttonBattle
        onClicked: screen.controller.clickDeploy()
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 14
        y: 8
        height: 32
        spacing: 8

        ToggleButtonGreenSkin {
            id: buttonChat
            anchors.verticalCenter: parent.verticalCenter
            height: 30
            checkable: false
            checked: SChat.visible
            text: SLocals.texts.buttonChat
            onClicked: screen.controller.clickToggle()
        }
        ButtonQuestionSkin {
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            height: 30
            onClicked: screen.controller.clickHelp()
        }
        ToggleButtonFullScreenSkin {
            id: buttonFullScreen
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            height: 30
            checked: SGlobal.fullScreen
            onClicked: screen.controller.clickFullScreen()
        }
    }
}
