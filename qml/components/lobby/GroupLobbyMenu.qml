import QtQuick
import Tidewarden

// The lobby menu on its backdrop: Play on its plate, the tournament button with its clock or jackpot, then Quests and the
// profile's optional modes, then the player's own profile and the social login.
GroupLobbyMenuBase {
    id: menu

    implicitWidth: 220
    implicitHeight: groupMenu.implicitHeight + 24
    buttonPlay: itemPlay.labelItem

    function offers(hook: string): bool {
        // Qt 6.4's qmllint does not know the JavaScript array methods of a list property.
        return menu.hooks.indexOf(hook) >= 0 // qmllint disable type
    }

    GLobbyMenuBg { anchors.fill: parent }

    Column {
        id: groupMenu
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 4

        LobbyMenuItem {
            id: itemPlay
            objectName: "buttonPlay"
            width: parent.width
            height: menu.heightMainItem
            plate: true
            fontSize: menu.fontSize
            text: SLocals.texts.buttonPlay
            onClicked: menu.clickPlay()
        }
        ButtonPlayTournamentSkin {
            id: itemTournaments
            objectName: "buttonTournaments"
            width: parent.width
            text: SLocals.texts.buttonTournament
            onClicked: menu.clickTournaments()

            ArtClip {
                x: parent.width - width + 12
                y: -18
                width: 40
                height: 35
                className: "MCNew"
                visible: STournament.id !== 0
            }
        }
        ArtClip {
            anchors.horizontalCenter: parent.horizontalCenter
            className: "MCLobbyMenuSpacerYellow"
        }
        LobbyMenuItem {
            objectName: "buttonQuests"
            width: parent.width
            height: menu.heightItem
            plate: true
            fontSize: Math.round(menu.fontSize * 0.65)
            text: SLocals.texts.buttonQuests
            onClicked: menu.clickQuests()

            ArtClip {
                x: parent.width - width
                y: -4
                width: 34
                height: 30
                className: "MCNew"
                visible: SQuests.isNew
            }
        }
        LobbyMenuItem {
            objectName: "buttonLottery"
            width: parent.width
            height: menu.heightItem
            visible: menu.offers("showLottery")
            fontSize: Math.round(menu.fontSize * 0.65)
            text: SLocals.texts.buttonLottery
            onClicked: menu.clickHook("showLottery")

            ArtClip {
                x: parent.width - width
                y: -4
                width: 34
                height: 30
                className: "MCNew"
            }
        }
        LobbyMenuItem {
            objectName: "buttonPlaySingle"
            width: parent.width
            height: menu.heightItem
            visible: menu.offers("showSingleGame")
            fontSize: Math.round(menu.fontSize * 0.65)
            text: SLocals.texts.buttonPlaySingle
            onClicked: menu.clickHook("showSingleGame")
        }
        LobbyMenuItem {
            objectName: "buttonSpecialOffers"
            width: parent.width
            height: menu.heightItem
            visible: menu.offers("showSpecialOffers")
            fontSize: Math.round(menu.fontSize * 0.65)
            text: SLocals.texts.buttonSpecialOffers
            onClicked: menu.clickHook("showSpecialOffers")
        }
        LobbyMenuItem {
            objectName: "buttonTraining"
            width: parent.width
            height: menu.heightItem
            visible: menu.offers("showTraining")
            fontSize: Math.round(menu.fontSize * 0.65)
            text: SLocals.texts.buttonPlayTraining
            onClicked: menu.clickHook("showTraining")
        }
        ArtClip {
            anchors.horizontalCenter: parent.horizontalCenter
            className: "MCLobbyMenuSpacerYellow"
        }
        ButtonThisUserProfileSkin {
            objectName: "buttonThisUserInfo"
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width
            userInfo: SLobby.userInfo
            onClicked: menu.clickThisUserInfo()
        }
        LoginFacebookButtonSkin {
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width
            visible: menu.loginOffered
            text: SLocals.texts.buttonFacebook
            onClicked: menu.clickLoginFB()
        }
    }
}
