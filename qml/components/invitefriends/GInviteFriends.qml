import QtQuick
import Tidewarden

// The invite-friends pop-up: the search box, select all, the friends with their ticks and the
// Invite button. Enter invites, Escape closes.
PopUpView {
    id: root

    implicitWidth: 460
    implicitHeight: 490

    Keys.onReturnPressed: controller.invite()
    Keys.onEnterPressed: controller.invite()
    Keys.onEscapePressed: controller.cancel()

    PopUpBackdrop {
        anchors.fill: parent
        title: SLocals.texts.popUpInviteFriendsTitle
    }
    PopUpCloseButton {
        id: buttonClose
        objectName: "buttonClose"
        x: parent.width - width - 15
        y: 11
        onClicked: root.controller.cancel()
    }

    Item {
        id: group
        objectName: "group"
        x: 24
        y: 70
        width: root.width - 48
        height: root.height - y - 24

        TextInputForMobileSkin {
            id: textInput
            objectName: "textInput"
            width: parent.width
            text: root.controller ? root.controller.searchText : ""
            color: "#" + (root.controller ? root.controller.searchColor : 0).toString(16).padStart(6, "0")
            font.italic: root.controller ? root.controller.hintShown : false
            onActiveFocusChanged: if (activeFocus) root.controller.searchFocused()
            onTextEdited: root.controller.searchEdited(text)
        }
        CheckBoxSkin {
            id: checkBox
            objectName: "checkBox"
            x: 6
            width: implicitIndicatorWidth
            y: textInput.height + 10
            checked: root.controller ? root.controller.selectAll : true
            onToggled: root.controller.setSelectAll(checked)
        }
        Text {
            id: labelSelectAll
            x: checkBox.x + checkBox.width + 10
            anchors.verticalCenter: checkBox.verticalCenter
            text: SLocals.texts.popUpInviteFriendsSelectAll
            textFormat: Text.PlainText
            color: "#FFFFFF"
            font.pixelSize: 17
            font.bold: true
            style: Text.Outline
            styleColor: "#0B3F63"
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.controller.setSelectAll(!root.controller.selectAll)
            }
        }
        Rectangle {
            id: listPanel
            y: checkBox.y + checkBox.height + 10
            width: parent.width
            height: buttonInvite.y - y - 14
            radius: 14
            color: "#803E8FC4"
            border.color: "#123A56"
            border.width: 3

            ListView {
                id: list
                objectName: "list"
                anchors.fill: parent
                anchors.margins: 7
                clip: true
                spacing: 4
                model: SFriendsToInvite.acVisible
                boundsBehavior: Flickable.StopAtBounds
                delegate: ItemRendererFriend {
                    width: ListView.view.width
                    userInfo: modelData
                }
            }
        }
        PopUpButton {
            id: buttonInvite
            objectName: "buttonInvite"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height
            label: SLocals.texts.popUpInviteFriendsButtonInvite
            onClicked: root.controller.invite()
        }
    }
}
