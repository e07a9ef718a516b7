import QtQuick
import Tidewarden

// The end of a tournament without a prize: the title, the place among the participants and the
// tournament's three leaders. OK (and Enter) closes and posts the place on the wall; Escape and
// the close button only close.
PopUpView {
    id: root
    readonly property GroupTournamentFinishedBase popUp: controller as GroupTournamentFinishedBase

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
        spacing: 14

        TournamentNoticeLabel {
            objectName: "labelText"
            width: parent.width
            text: root.popUp ? root.popUp.text : ""
            size: 20
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            TournamentLeaderAvatar {
                place: 1
                userInfo: root.popUp ? root.popUp.leader1 : null
            }
            TournamentLeaderAvatar {
                place: 2
                userInfo: root.popUp ? root.popUp.leader2 : null
            }
            TournamentLeaderAvatar {
                place: 3
                userInfo: root.popUp ? root.popUp.leader3 : null
            }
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
