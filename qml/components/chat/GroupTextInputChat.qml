import QtQuick
import Tidewarden

// The chat's input row: the input on its white field and the Send button.
Item {
    id: row
    property GroupChatBase controller
    readonly property alias textInput: textInput

    Rectangle {
        width: row.width - buttonSend.width - 4
        height: row.height
        radius: 5
        color: "#FFFFFF"
        border.color: "#2F8FCB"
        border.width: 1
        TextInputChat {
            id: textInput
            anchors.fill: parent
            anchors.leftMargin: 6
            anchors.rightMargin: 6
            controller: row.controller ? row.controller.textInput : null
        }
    }
    ButtonGreenSkin {
        id: buttonSend
        anchors.right: parent.right
        height: row.height
        verticalPadding: 2
        horizontalPadding: 10
        labelSize: 13
        text: SLocals.texts.buttonSend
        onClicked: row.controller.clickSend()
    }
}
