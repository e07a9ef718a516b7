import QtQuick
import Tidewarden

// The chat panel of a duel, in the game screen's lower right corner beside the cannon: the
// history, under it the input row with the smileys, and beside them the switch that turns the
// chat off and the way to the gifts.
Item {
    id: panel
    property GroupChatBase controller

    width: 362
    height: 86

    GroupListChat {
        id: groupListChat
        width: 262
        height: 58
    }
    GroupTextInputChat {
        id: groupTextInputChat
        y: 62
        width: 234
        height: 24
        controller: panel.controller
    }
    GroupSmiles {
        id: groupSmiles
        x: 238
        y: 62
        width: 24
        height: 24
        controller: panel.controller ? panel.controller.groupSmiles : null
    }
    Column {
        x: 266
        y: 8
        width: 96
        spacing: 6
        ChatToggleButtonSkin {
            id: buttonDisable
            width: parent.width
            height: 26
            text: checked ? SLocals.texts.buttonEnable : SLocals.texts.buttonDisable
            checkable: false
            checked: SChat.disabled
            onClicked: panel.controller.toggleDisable(!checked)
        }
        ButtonOrangeSkin {
            id: buttonGift
            width: parent.width
            height: 26
            verticalPadding: 2
            labelSize: 13
            text: SLocals.texts.buttonGift
            onClicked: panel.controller.clickGift()
        }
    }
}
