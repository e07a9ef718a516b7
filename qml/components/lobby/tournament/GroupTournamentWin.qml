import QtQuick
import Tidewarden

// The prize of a tournament: the title, the tournament's name, the chips won in gold and the
// place among the participants. OK (and Enter) closes and posts the prize on the wall; Escape
// and the close button only close.
PopUpView {
    id: root
    readonly property GroupTournamentWinBase popUp: controller as GroupTournamentWinBase

    implicitWidth: 520
    implicitHeight: group.y + group.height + 28

    Keys.onReturnPressed: root.popUp.keyEnter()
    Keys.onEnterPressed: root.popUp.keyEnter()
    Keys.onEscapePressed: root.popUp.keyEscape()

    PopUpBackdrop {
        anchors.fill: parent
        title: root.popUp ? root.popUp.title : ""
    }
    PopUpCloseButton {
        objectName: "buttonClose"
        x: parent.width - width - 15
        y: 11
        onClicked: root.popUp.clickClose()
    }

    Column {
        id: group
        objectName: "group"
        x: 32
        y: 76
        width: parent.width - 64
        spacing: 12

        TournamentNoticeLabel {
            objectName: "labelText"
            width: parent.width
            text: root.popUp ? root.popUp.text : ""
            size: 20
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            ArtClip {
                anchors.verticalCenter: parent.verticalCenter
                width: 64
                height: 64
                className: "MCChipIcon"
            }
            Text {
                objectName: "labelMoney"
                anchors.verticalCenter: parent.verticalCenter
                text: root.popUp ? "+" + root.popUp.money : ""
                textFormat: Text.PlainText
                color: "#FFE36B"
                style: Text.Outline
                styleColor: "#5A3A00"
                font.pixelSize: 44
                font.bold: true
            }
        }
        TournamentNoticeLabel {
            objectName: "labelPrize"
            width: parent.width
            text: root.popUp ? root.popUp.resultText : ""
        }
        PopUpButton {
            id: buttonOk
            objectName: "buttonOk"
            anchors.horizontalCenter: parent.horizontalCenter
            label: SLocals.texts.buttonPostWall
            onClicked: root.popUp.clickOk()
        }
    }
}
