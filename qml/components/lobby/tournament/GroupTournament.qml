pragma ComponentBehavior: Bound
import QtQuick
import Tidewarden

// The tournament window: the tournament's name on the title bar, the time left to its end, the
// top places with their prizes, the player's own standing, and Join, Play or End by the
// player's standing. Escape leaves the tournament and closes; Enter does nothing.
PopUpView {
    id: root
    readonly property GroupTournamentBase popUp: controller as GroupTournamentBase
    readonly property bool ended: STournament.status === "END"

    implicitWidth: 600
    implicitHeight: buttons.y + buttons.height + 26

    Keys.onEscapePressed: root.popUp.keyEscape()
    Keys.onReturnPressed: root.popUp.keyEnter()
    Keys.onEnterPressed: root.popUp.keyEnter()

    PopUpBackdrop {
        anchors.fill: parent
        title: SLocals.getFromJSON(STournament.name)
    }
    PopUpCloseButton {
        id: buttonClose
        objectName: "buttonClose"
        x: parent.width - width - 15
        y: 11
        onClicked: root.popUp.clickClose()
    }

    Column {
        id: group
        objectName: "group"
        x: 30
        y: 64
        width: parent.width - 60
        spacing: 8

        Row {
            id: groupTime
            objectName: "groupTime"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6

            Text {
                anchors.verticalCenter: parent.verticalCenter
                rightPadding: 10
                text: root.ended ? SLocals.texts.popUpTournamentFinished : SLocals.texts.popUpTournamentTimeToEnd
                textFormat: Text.PlainText
                color: "#FFE89A"
                style: Text.Outline
                styleColor: "#0B2A40"
                font.pixelSize: 20
                font.bold: true
            }
            GroupLabelTournamentTime {
                objectName: "timeDays"
                textTime: root.popUp ? root.popUp.textTimeDays : ""
                textName: root.popUp ? root.popUp.textDays : ""
            }
            GroupLabelTournamentTime {
                objectName: "timeHours"
                textTime: root.popUp ? root.popUp.textTimeHours : ""
                textName: root.popUp ? root.popUp.textHours : ""
            }
            GroupLabelTournamentTime {
                objectName: "timeMinutes"
                textTime: root.popUp ? root.popUp.textTimeMinutes : ""
                textName: root.popUp ? root.popUp.textMinutes : ""
            }
            GroupLabelTournamentTime {
                objectName: "timeSeconds"
                textTime: root.popUp ? root.popUp.textTimeSeconds : ""
                textName: root.popUp ? root.popUp.textSeconds : ""
            }
        }

        Text {
            width: parent.width
            text: root.ended ? "" : STournament.joined ? SLocals.texts.popUpTournamentText
                                                        : SLocals.texts.popUpTournamentTextJoin
            visible: text !== ""
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: "#FFFFFF"
            style: Text.Raised
            styleColor: "#0B3F63"
            font.pixelSize: 16
            font.bold: true
        }

        Column {
            id: list
            objectName: "list"
            width: parent.width
            spacing: 4

            Repeater {
                model: STournament.acTop
                delegate: Loader {
                    id: rowLoader
                    required property var modelData
                    required property int index
                    width: list.width
                    // Each row renderer is the QML file of the same name.
                    source: (root.popUp && root.popUp.rendererOf(modelData) === "ItemRendererTournamentTop"
                             ? "ItemRendererTournamentTop" : "ItemRendererTournamentTopEmpty") + ".qml"
                    onLoaded: {
                        item.item = Qt.binding(() => rowLoader.modelData)
                        item.place = index + 1
                    }
                }
            }
        }

        ItemRendererTournamentPlace {
            id: itemRendererPlace
            objectName: "itemRendererPlace"
            width: parent.width
            item: SLobby.userInfo
        }
    }

    Row {
        id: buttons
        anchors.horizontalCenter: parent.horizontalCenter
        y: group.y + group.height + 14
        spacing: 24

        ButtonJoinTournamentSkin {
            id: buttonJoin
            objectName: "buttonJoin"
            visible: !STournament.joined && !root.ended
            enabled: root.popUp ? root.popUp.buttonJoinEnabled : false
            text: SLocals.texts.popUpTournamentButtonJoin
            labelText: root.popUp ? root.popUp.joinText : ""
            onClicked: root.popUp.clickJoin()
        }
        PopUpButton {
            id: buttonPlay
            objectName: "buttonPlay"
            visible: STournament.joined && !root.ended
            enabled: root.popUp ? root.popUp.buttonPlayEnabled : false
            opacity: enabled ? 1 : 0.6
            label: SLocals.texts.popUpTournamentButtonPlay
            onClicked: root.popUp.clickPlay()
        }
        PopUpButton {
            id: buttonEnd
            objectName: "buttonEnd"
            visible: root.ended
            cancelling: true
            label: SLocals.texts.popUpTournamentButtonFinished
            onClicked: root.popUp.clickEnd()
        }
    }
}
