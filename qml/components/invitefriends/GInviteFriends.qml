import QtQuick
import Tidewarden

// The invite-friends pop-up: the search box, select all, the friends with their ticks and the
// Invite button. Enter invites, Escape closes.
PopUpView {
    id: root
    readonly property GInviteFriendsBase popUp: controller as GInviteFriendsBase

    implicitWidth: 460
    implicitHeight: 490

    Keys.onReturnPressed: root.popUp.invite()
    Keys.onEnterPressed: root.popUp.invite()
    Keys.onEscapePressed: root.popUp.cancel()

    PopUpBackdrop {
        anchors.fill: parent
        title: root.popUp ? root.popUp.labelCaption : ""
    }
    PopUpCloseButton {
        id: buttonClose
        objectName: "buttonClose"
        x: parent.width - width - 15
        y: 11
        onClicked: root.popUp.cancel()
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
            text: root.popUp ? root.popUp.searchText : ""
            color: "#" + (root.popUp ? root.popUp.searchColor : 0).toString(16).padStart(6, "0")
            font.italic: root.popUp ? root.popUp.hintShown : false
            onActiveFocusChanged: if (activeFocus) root.popUp.searchFocused()
            onTextEdited: root.popUp.searchEdited(text)
        }
        CheckBoxSkin {
            id: checkBox
            objectName: "checkBox"
            x: 6
            width: implicitIndicatorWidth
            y: textInput.height + 10
            checked: root.popUp ? root.popUp.selectAll : true
            onToggled: root.popUp.setSelectAll(checked)
        }
        Text {
            id: labelSelectAll
            x: checkBox.x + checkBox.width + 10
            anchors.verticalCenter: checkBox.verticalCenter
            text: root.popUp ? root.popUp.labelSelectAll : ""
            textFormat: Text.PlainText
            color: "#FFFFFF"
            font.pixelSize: 17
            font.bold: true
            style: Text.Outline
            styleColor: "#0B3F63"
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.popUp.setSelectAll(!root.popUp.selectAll)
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
                    required property UserInfo modelData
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
            label: root.popUp ? root.popUp.labelInvite : ""
            onClicked: root.popUp.invite()
        }
    }
}
