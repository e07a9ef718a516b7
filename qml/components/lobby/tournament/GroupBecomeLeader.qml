import QtQuick
import Tidewarden

// The player has entered the tournament's top three: the title, the news, the score and the three
// leaders, whose avatars open their profiles. OK (and Enter) posts the news on the wall; every way
// of closing leads back to the tournament window.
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
        spacing: 10

        TournamentNoticeLabel {
            objectName: "labelText"
            width: parent.width
            text: root.controller ? root.controller.text : ""
            size: 20
        }
        TournamentNoticeLabel {
            objectName: "labelPlace"
            width: parent.width
            text: root.controller ? root.controller.placeText : ""
            color: "#FFE89A"
        }
        TournamentNoticeLabel {
            objectName: "labelPoints"
            width: parent.width
            text: root.controller ? root.controller.pointsText : ""
            size: 16
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            TournamentLeaderAvatar {
                objectName: "imageTop1"
                place: 1
                userInfo: root.controller ? root.controller.imageTop1 : null
                onClicked: root.controller.clickAvatar(1)
            }
            TournamentLeaderAvatar {
                objectName: "imageTop2"
                place: 2
                userInfo: root.controller ? root.controller.imageTop2 : null
                onClicked: root.controller.clickAvatar(2)
            }
            TournamentLeaderAvatar {
                objectName: "imageTop3"
                place: 3
                userInfo: root.controller ? root.controller.imageTop3 : null
                onClicked: root.controller.clickAvatar(3)
            }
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
