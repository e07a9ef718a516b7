import QtQuick
import Tidewarden

// The duel invitation: the other player's chips, the bet stepper and the Invite button. Enter
// invites, Escape closes.
DuelPopUpFrame {
    id: root
    readonly property GroupDuelInviteBase popUp: controller as GroupDuelInviteBase
    title: SLocals.texts.popUpDuelInviteTitle
    closeEnabled: root.popUp ? !root.popUp.requesting : true
    onCloseClicked: root.popUp.clickClose()

    Keys.onReturnPressed: root.popUp.keyEnter()
    Keys.onEnterPressed: root.popUp.keyEnter()
    Keys.onEscapePressed: root.popUp.keyEscape()

    Text {
        objectName: "labelChips"
        width: parent.width
        text: root.popUp ? root.popUp.chipsText : ""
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
        dataProvider: root.popUp ? root.popUp.acBets : []
        selectedIndex: root.popUp ? root.popUp.selectedIndex : 0
        enabled: root.popUp ? !root.popUp.requesting : true
        onSelectedIndexChanged: if (root.popUp) root.popUp.selectedIndex = selectedIndex
    }

    buttons: [
        PopUpButton {
            objectName: "buttonInvite"
            label: SLocals.texts.popUpDuelInviteButtonInvite
            enabled: root.popUp ? !root.popUp.requesting : true
            onClicked: root.popUp.clickInvite()
        }
    ]
}
