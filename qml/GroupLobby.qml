import QtQuick
import Tidewarden

// The lobby screen: the harbour backdrop with the logo, the top bar with the chip balance, the
// shop links and the settings buttons, and the lobby menu under the logo.
Item {
    id: lobby
    property GroupLobbyBase controller

    width: 730
    height: 537
    visible: controller ? controller.visible : false

    Binding { target: lobby.controller; property: "gLobbyBg"; value: gLobbyBg; when: lobby.controller !== null }
    Binding { target: lobby.controller; property: "groupMenu"; value: groupMenu; when: lobby.controller !== null }
    Binding { target: lobby.controller; property: "labelShop"; value: labelShop; when: lobby.controller !== null }
    Binding { target: lobby.controller; property: "labelChips"; value: labelChips; when: lobby.controller !== null }

    GroupLobbyBg { id: gLobbyBg }

    Rectangle {
        id: topBar
        x: 8
        y: 6
        width: 714
        height: 48
        radius: 16
        color: "#B30B3F63"
        border.color: "#B3E5FC"
        border.width: 2

        Row {
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            ArtClip {
                anchors.verticalCenter: parent.verticalCenter
                width: 34
                height: 34
                className: "MCChipIcon"
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: lobby.controller.openShop(0)
                }
            }
            LabelNumber {
                id: chipBalance
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(80, implicitWidth)
                text: SLobby.userInfo.money
                font.pixelSize: 22
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: lobby.controller.openShop(0)
                }
            }
            LobbyLinkLabel {
                id: labelChips
                anchors.verticalCenter: parent.verticalCenter
                text: SLocals.texts.labelChips
                onClicked: lobby.controller.openShop(0)
            }
            Item { width: 14; height: 1 }
            ArtClip {
                anchors.verticalCenter: parent.verticalCenter
                width: 44
                height: 38
                className: "MCVipBig"
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: lobby.controller.openShop(1)
                }
            }
            LobbyLinkLabel {
                id: labelVIP
                anchors.verticalCenter: parent.verticalCenter
                text: SLocals.texts.labelVIP
                onClicked: lobby.controller.openShop(1)
            }
            Item { width: 14; height: 1 }
            LobbyLinkLabel {
                id: labelShop
                anchors.verticalCenter: parent.verticalCenter
                enabled: Tidewarden.storeFlow.shopEnabled
                text: SLocals.texts.buttonShop
                onClicked: lobby.controller.openShop(0)
            }
        }

        Row {
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            // The players on line: their count beside two heads; it shows or hides the line under
            // the top bar.
            ToggleButtonGreenSkin {
                id: buttonPlayersOnline
                anchors.verticalCenter: parent.verticalCenter
                height: 34
                leftPadding: 42
                checked: true
                text: SLobby.playersOnline
                onClicked: lobby.controller.clickToggle()

                ArtClip {
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    height: 18
                    className: "MCPlayersOnline"
                }
            }
            ButtonQuestionSkin {
                anchors.verticalCenter: parent.verticalCenter
                width: 34
                height: 34
                onClicked: lobby.controller.clickHelp()
            }
            GSoundsButton {
                anchors.verticalCenter: parent.verticalCenter
                width: 34
                height: 34
            }
            ToggleButtonFullScreenSkin {
                id: buttonFullScreen
                anchors.verticalCenter: parent.verticalCenter
                width: 34
                height: 34
                checked: SGlobal.fullScreen
                onClicked: lobby.controller.clickFullScreen()
            }
        }
    }

    GroupLobbyMenu {
        id: groupMenu
        x: (lobby.width - width) / 2
        y: lobby.height - height - 8
        width: 220
        height: implicitHeight
    }

    // Under the top bar, clear of the toasts of the lower corners.
    Text {
        id: labelPlayersOnline
        anchors.right: topBar.right
        anchors.rightMargin: 12
        y: topBar.y + topBar.height + 4
        visible: buttonPlayersOnline.checked
        text: SLocals.texts.labelPlayersOnline.replace("_players", SLobby.playersOnline)
        textFormat: Text.PlainText
        color: "#FFFFFF"
        font.pixelSize: 14
        font.bold: true
        style: Text.Outline
        styleColor: "#0B2A40"
    }
}
