import QtQuick
import Tidewarden

// The prize of a tournament: the title, the tournament's name, the chips won in gold and the
// place among the participants. OK (and Enter) closes and posts the prize on the wall; Escape
// and the close button only close.
PopUpView {
    id: root

    implicitWidth: 520
    implicitHeight: group.y + group.height + 28

    Keys.onReturnPressed: controller.keyEnter()
    Keys.onEnterPressed: controller.keyEnter()
    Keys.onEscapePressed: controller.keyEscape()

    PopUpBackdrop {
        anchors.fill: parent
        title: root.controller ? root.controller.title : ""
    }
    PopUpCloseButton {
        objectName: "buttonClose"
        x: parent.width - width - 15
        y: 11
        onClicked: root.controller.clickClose()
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
            text: root.controller ? root.controller.text : ""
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
                text: root.controller ? "+" + root.controller.money : ""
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
            text: root.controller ? root.controller.resultText : ""
        }
        PopUpButton {
            id: buttonOk
            objectName: "buttonOk"
            anchors.horizontalCenter: parent.horizontalCenter
            label: SLocals.texts.buttonPostWall
            onClicked: root.controller.clickOk()
        }
    }
}
