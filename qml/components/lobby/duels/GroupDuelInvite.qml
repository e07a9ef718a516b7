import QtQuick
import Tidewarden

// The duel invitation: the other player's chips, the bet stepper and the Invite button. Enter
// invites, Escape closes.
DuelPopUpFrame {
    id: root
    title: SLocals.texts.popUpDuelInviteTitle
    closeEnabled: controller ? !controller.requesting : true
    onCloseClicked: controller.clickClose()

    Keys.onReturnPressed: controller.keyEnter()
    Keys.onEnterPressed: controller.keyEnter()
    Keys.onEscapePressed: controller.keyEscape()

    Text {
        objectName: "labelChips"
        width: parent.width
        text: root.controller ? root.controller.chipsText : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: "#D6F1FF"
        font.pixelSize: 16
        font.bold: true
    }
    GroupPlusMinus {
        id: plusMinus
        objectName: "plusMinus"
        width: 190
        height: 44
        dataProvider: root.controller ? root.controller.acBets : []
        selectedIndex: root.controller ? root.controller.selectedIndex : 0
        enabled: root.controller ? !root.controller.requesting : true
        onSelectedIndexChanged: if (root.controller) root.controller.selectedIndex = selectedIndex
    }

    buttons: [
        PopUpButton {
            objectName: "buttonInvite"
            label: SLocals.texts.popUpDuelInviteButtonInvite
            enabled: root.controller ? !root.controller.requesting : true
            onClicked: root.controller.clickInvite()
        }
    ]
}
