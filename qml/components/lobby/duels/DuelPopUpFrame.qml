import QtQuick
import Tidewarden

// The frame of the duel pop-ups: the title bar, the close button, the other player's avatar and
// name on the left (a click opens the profile), the message beside them with whatever a pop-up
// adds under it, and the row of buttons at the bottom.
PopUpView {
    id: root
    readonly property DuelPopUp duel: controller as DuelPopUp
    property string title
    property bool closeEnabled: true
    default property alias content: extraColumn.data
    property alias buttons: buttonRow.data
    signal closeClicked()
    readonly property UserInfoGorm userInfo: root.duel ? root.duel.userInfo : null

    implicitWidth: Math.max(480, buttonRow.implicitWidth + 56)
    implicitHeight: Math.max(avatarColumn.y + avatarColumn.height, messageColumn.y + messageColumn.height)
                    + 22 + buttonRow.implicitHeight + 28

    PopUpBackdrop {
        anchors.fill: parent
        title: root.title
    }
    PopUpCloseButton {
        id: buttonClose
        objectName: "buttonClose"
        x: parent.width - width - 15
        y: 11
        enabled: root.closeEnabled
        opacity: enabled ? 1 : 0.5
        onClicked: root.closeClicked()
    }

    Column {
        id: avatarColumn
        x: 30
        y: 78
        width: 120
        spacing: 8

        GroupAvatar {
            id: avatar
            objectName: "avatar"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 104
            height: 104
            cache: false
            userInfo: root.userInfo
            source: root.userInfo ? root.userInfo.photo : ""

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.duel.clickAvatar()
            }
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            text: root.userInfo ? root.userInfo.name : ""
            textFormat: Text.PlainText
            color: "#FFE89A"
            style: Text.Outline
            styleColor: "#0B2A40"
            font.pixelSize: 17
            font.bold: true
        }
    }

    Column {
        id: messageColumn
        x: avatarColumn.x + avatarColumn.width + 22
        y: 84
        width: root.width - x - 30
        spacing: 14

        Text {
            id: labelText
            objectName: "labelText"
            width: parent.width
            text: root.duel ? root.duel.text : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: "white"
            style: Text.Raised
            styleColor: "#0B3F63"
            font.pixelSize: 19
            font.bold: true
            lineHeight: 1.1
        }
        Column {
            id: extraColumn
            width: parent.width
            spacing: 12
        }
    }

    Row {
        id: buttonRow
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - height - 28
        spacing: 16
    }
}
