import QtQuick
import Tidewarden

// The challenger waits for the answer; Cancel withdraws the challenge.
DuelPopUpFrame {
    id: root
    title: SLocals.texts.popUpDuelWaitingTitle
    onCloseClicked: controller.clickClose()

    Keys.onReturnPressed: controller.keyEnter()
    Keys.onEnterPressed: controller.keyEnter()
    Keys.onEscapePressed: controller.keyEscape()

    DuelWaitingDots {
        objectName: "waitingDots"
    }

    buttons: [
        PopUpButton {
            objectName: "buttonCancel"
            cancelling: true
            label: SLocals.texts.popUpDuelWaitingButtonCancel
            onClicked: root.controller.clickCancel()
        }
    ]
}
