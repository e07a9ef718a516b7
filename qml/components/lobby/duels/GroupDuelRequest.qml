import QtQuick
import Tidewarden

// A challenge to the player: Play, Refuse or Change bet. Enter plays, Escape refuses.
DuelPopUpFrame {
    id: root
    readonly property GroupDuelRequestBase popUp: controller as GroupDuelRequestBase
    readonly property bool answering: root.popUp ? root.popUp.accepting : false
    title: SLocals.texts.popUpDuelRequestTitle
    closeEnabled: !answering
    onCloseClicked: root.popUp.clickClose()

    Keys.onReturnPressed: root.popUp.keyEnter()
    Keys.onEnterPressed: root.popUp.keyEnter()
    Keys.onEscapePressed: root.popUp.keyEscape()

    buttons: [
        PopUpButton {
            objectName: "buttonAccept"
            label: SLocals.texts.popUpDuelRequestButtonAccept
            enabled: !root.answering
            onClicked: root.popUp.clickAccept()
        },
        PopUpButton {
            objectName: "buttonRefuse"
            cancelling: true
            label: SLocals.texts.popUpDuelRequestButtonRefuse
            enabled: !root.answering
            onClicked: root.popUp.clickRefuse()
        },
        PopUpButton {
            objectName: "buttonChangeBet"
            label: SLocals.texts.popUpDuelRequestButtonChangeBet
            enabled: !root.answering
            onClicked: root.popUp.clickChangeBet()
        }
    ]
}
