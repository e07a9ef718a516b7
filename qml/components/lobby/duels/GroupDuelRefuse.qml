import QtQuick
import Tidewarden

// The other player refused the challenge, or could not take it. Close or Enter closes it with a
// click, the corner button or Escape with the cancel click.
DuelPopUpFrame {
    id: root
    title: SLocals.texts.popUpDuelRefuseTitle
    onCloseClicked: controller.clickClose()

    Keys.onReturnPressed: controller.keyEnter()
    Keys.onEnterPressed: controller.keyEnter()
    Keys.onEscapePressed: controller.keyEscape()

    buttons: [
        PopUpButton {
            objectName: "buttonCloseText"
            cancelling: true
            label: SLocals.texts.popUpDuelRefuseButtonClose
            onClicked: root.controller.clickButtonClose()
        }
    ]
}
