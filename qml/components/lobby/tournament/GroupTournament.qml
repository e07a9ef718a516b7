import QtQuick
import Tidewarden

// The tournament window: the tournament's name on the title bar, the time left to its end, the
// top places with their prizes, the player's own standing, and Join, Play or End by the
// player's standing. Escape leaves the tournament and closes; Enter does nothing.
PopUpView {
    id: root
    readonly property bool ended: STournament.status === "END"

    implicitWidth: 600
    implicitHeight: buttons.y + buttons.height + 26

    Keys.onEscapePressed: controller.keyEscape()
    Keys.onReturnPressed: controller.keyEnter()
    Keys.onEnterPressed: controller.keyEnter()

    PopUpBackdrop {
        anchors.fill: parent
        title: SLocals.getFromJSON(STournament.name)
    }
    PopUpCloseButton {
        id: buttonClose
        objectName: "buttonClose"
        x: parent.width - width - 15
        y: 11
        onClicked: root.controller.clickClose()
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
                textTime: root.controller ? root.controller.textTimeDays : ""
                textName: root.controller ? root.controller.textDays : ""
            }
            GroupLabelTournamentTime {
                objectName: "timeHours"
                textTime: root.controller ? root.controller.textTimeHours : ""
                textName: root.controller ? root.controller.textHours : ""
            }
            GroupLabelTournamentTime {
                objectName: "timeMinutes"
                textTime: root.controller ? root.controller.textTimeMinutes : ""
                textName: root.controller ? root.controller.textMinutes : ""
            }
            GroupLabelTournamentTime {
                objectName: "timeSeconds"
                textTime: root.controller ? root.controller.textTimeSeconds : ""
                textName: root.controller ? root.controller.textSeconds : ""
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
                    required property var modelData
                    required property int index
                    width: list.width
                    sourceComponent: root.controller && root.controller.rendererOf(modelData) === "ItemRendererTournamentTop"
                                     ? topRow : emptyRow
                    onLoaded: {
                        item.item = Qt.binding(() => modelData)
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

    Component {
        id: topRow
        ItemRendererTournamentTop {}
    }
    Component {
        id: emptyRow
        ItemRendererTournamentTopEmpty {}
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
            enabled: root.controller ? root.controller.buttonJoinEnabled : false
            text: SLocals.texts.popUpTournamentButtonJoin
            labelText: root.controller ? root.controller.joinText : ""
            onClicked: root.controller.clickJoin()
        }
        PopUpButton {
            id: buttonPlay
            objectName: "buttonPlay"
            visible: STournament.joined && !root.ended
            enabled: root.controller ? root.controller.buttonPlayEnabled : false
            opacity: enabled ? 1 : 0.6
            label: SLocals.texts.popUpTournamentButtonPlay
            onClicked: root.controller.clickPlay()
        }
        PopUpButton {
            id: buttonEnd
            objectName: "buttonEnd"
            visible: root.ended
            cancelling: true
            label: SLocals.texts.popUpTournamentButtonFinished
            onClicked: root.controller.clickEnd()
        }
    }
}
