import QtQuick
import Tidewarden

// A challenge to the player: Play, Refuse or Change bet. Enter plays, Escape refuses.
DuelPopUpFrame {
    id: root
    readonly property bool answering: controller ? controller.accepting : false
    title: SLocals.texts.popUpDuelRequestTitle
    closeEnabled: !answering
    onCloseClicked: controller.clickClose()

    Keys.onReturnPressed: controller.keyEnter()
    Keys.onEnterPressed: controller.keyEnter()
    Keys.onEscapePressed: controller.keyEscape()

    buttons: [
        PopUpButton {
            objectName: "buttonAccept"
            label: SLocals.texts.popUpDuelRequestButtonAccept
            enabled: !root.answering
            onClicked: root.controller.clickAccept()
        },
        PopUpButton {
            objectName: "buttonRefuse"
            cancelling: true
            label: SLocals.texts.popUpDuelRequestButtonRefuse
            enabled: !root.answering
            onClicked: root.controller.clickRefuse()
        },
        PopUpButton {
            objectName: "buttonChangeBet"
            label: SLocals.texts.popUpDuelRequestButtonChangeBet
            enabled: !root.answering
            onClicked: root.controller.clickChangeBet()
        }
    ]
}
