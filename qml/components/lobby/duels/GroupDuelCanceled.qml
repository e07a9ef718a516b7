import QtQuick
import Tidewarden

// The challenger withdrew the challenge. Close or Enter closes it with a
// click, the corner button or Escape with the cancel click.
DuelPopUpFrame {
    id: root
    readonly property GroupDuelCanceledBase popUp: controller as GroupDuelCanceledBase
    title: SLocals.texts.popUpDuelCanceledTitle
    onCloseClicked: root.popUp.clickClose()

    Keys.onReturnPressed: root.popUp.keyEnter()
    Keys.onEnterPressed: root.popUp.keyEnter()
    Keys.onEscapePressed: root.popUp.keyEscape()

    buttons: [
        PopUpButton {
            objectName: "buttonCloseText"
            cancelling: true
            label: SLocals.texts.popUpDuelCanceledButtonClose
            onClicked: root.popUp.clickButtonClose()
        }
    ]
}
