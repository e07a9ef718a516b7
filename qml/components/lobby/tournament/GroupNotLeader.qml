import QtQuick
import Tidewarden

// The player has dropped out of the tournament's top three: the title, the news, the new place,
// the score and the three leaders, whose avatars open their profiles. OK and the close button
// lead back to the tournament window; Escape only closes, Enter does nothing.
PopUpView {
    id: root
    readonly property GroupNotLeaderBase popUp: controller as GroupNotLeaderBase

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
        spacing: 10

        TournamentNoticeLabel {
            objectName: "labelText"
            width: parent.width
            text: root.popUp ? root.popUp.text : ""
            size: 20
        }
        TournamentNoticeLabel {
            objectName: "labelPlace"
            width: parent.width
            text: root.popUp ? root.popUp.placeText : ""
            color: "#FFE89A"
        }
        TournamentNoticeLabel {
            objectName: "labelPoints"
            width: parent.width
            text: root.popUp ? root.popUp.pointsText : ""
            size: 16
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            TournamentLeaderAvatar {
                objectName: "imageTop1"
                place: 1
                userInfo: root.popUp ? root.popUp.imageTop1 : null
                onClicked: root.popUp.clickAvatar(1)
            }
            TournamentLeaderAvatar {
                objectName: "imageTop2"
                place: 2
                userInfo: root.popUp ? root.popUp.imageTop2 : null
                onClicked: root.popUp.clickAvatar(2)
            }
            TournamentLeaderAvatar {
                objectName: "imageTop3"
                place: 3
                userInfo: root.popUp ? root.popUp.imageTop3 : null
                onClicked: root.popUp.clickAvatar(3)
            }
        }
        PopUpButton {
            id: buttonOk
            objectName: "buttonOk"
            anchors.horizontalCenter: parent.horizontalCenter
            label: SLocals.texts.buttonToTournament
            onClicked: root.popUp.clickOk()
        }
    }
}
