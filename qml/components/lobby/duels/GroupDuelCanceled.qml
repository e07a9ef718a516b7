import QtQuick
import Tidewarden

// The challenger withdrew the challenge. Close or Enter closes it with a
// click, the corner button or Escape with the cancel click.
DuelPopUpFrame {
    id: root
    title: SLocals.texts.popUpDuelCanceledTitle
    onCloseClicked: controller.clickClose()

    Keys.onReturnPressed: controller.keyEnter()
    Keys.onEnterPressed: controller.keyEnter()
    Keys.onEscapePressed: controller.keyEscape()

    buttons: [
        PopUpButton {
            objectName: "buttonCloseText"
            cancelling: true
            label: SLocals.texts.popUpDuelCanceledButtonClose
            onClicked: root.controller.clickButtonClose()
        }
    ]
}
