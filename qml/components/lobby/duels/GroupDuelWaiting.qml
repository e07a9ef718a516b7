import QtQuick
import Tidewarden

// The challenger waits for the answer; Cancel withdraws the challenge.
DuelPopUpFrame {
    id: root
    readonly property GroupDuelWaitingBase popUp: controller as GroupDuelWaitingBase
    title: SLocals.texts.popUpDuelWaitingTitle
    onCloseClicked: root.popUp.clickClose()

    Keys.onReturnPressed: root.popUp.keyEnter()
    Keys.onEnterPressed: root.popUp.keyEnter()
    Keys.onEscapePressed: root.popUp.keyEscape()

    DuelWaitingDots {
        objectName: "waitingDots"
    }

    buttons: [
        PopUpButton {
            objectName: "buttonCancel"
            cancelling: true
            label: SLocals.texts.popUpDuelWaitingButtonCancel
            onClicked: root.popUp.clickCancel()
        }
    ]
}
