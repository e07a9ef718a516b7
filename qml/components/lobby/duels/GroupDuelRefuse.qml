import QtQuick
import Tidewarden

// The other player refused the challenge, or could not take it. Close or Enter closes it with a
// click, the corner button or Escape with the cancel click.
DuelPopUpFrame {
    id: root
    readonly property GroupDuelRefuseBase popUp: controller as GroupDuelRefuseBase
    title: SLocals.texts.popUpDuelRefuseTitle
    onCloseClicked: root.popUp.clickClose()

    Keys.onReturnPressed: root.popUp.keyEnter()
    Keys.onEnterPressed: root.popUp.keyEnter()
    Keys.onEscapePressed: root.popUp.keyEscape()

    buttons: [
        PopUpButton {
            objectName: "buttonCloseText"
            cancelling: true
            label: SLocals.texts.popUpDuelRefuseButtonClose
            onClicked: root.popUp.clickButtonClose()
        }
    ]
}
