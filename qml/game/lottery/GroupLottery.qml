import QtQuick
import Tidewarden

// The lottery: the target at sea with the shot's hit or miss, the invitation or the result, and
// the throw button. Enter throws, Escape closes.
PopUpView {
    id: root
    readonly property GroupLotteryBase lottery: controller as GroupLotteryBase

    implicitWidth: 538
    implicitHeight: 356

    Keys.onReturnPressed: root.lottery.keyEnter()
    Keys.onEnterPressed: root.lottery.keyEnter()
    Keys.onEscapePressed: root.lottery.keyEscape()

    PopUpBackdrop {
        anchors.fill: parent
        title: SLocals.texts.popUpLotteryTitle
    }
    PopUpCloseButton {
        id: buttonClose
        objectName: "buttonClose"
        x: parent.width - width - 15
        y: 11
        onClicked: root.lottery.clickClose()
    }
    Column {
        id: group
        objectName: "group"
        x: 49
        y: 66
        spacing: 8

        Item {
            width: 440
            height: 180
            ArtClip {
                id: mcLottery
                objectName: "mcLottery"
                className: "MCLottery"
                visible: root.lottery !== null && root.lottery.clip === GroupLotteryBase.HIT
            }
            ArtClip {
                id: mcLotteryMiss1
                objectName: "mcLotteryMiss1"
                className: "MCLotteryMiss1"
                visible: root.lottery !== null && root.lottery.clip === GroupLotteryBase.MISS1
            }
            ArtClip {
                id: mcLotteryMiss2
                objectName: "mcLotteryMiss2"
                className: "MCLotteryMiss2"
                visible: root.lottery !== null && root.lottery.clip === GroupLotteryBase.MISS2
            }
        }
        ShopText {
            id: labelText
            objectName: "labelText"
            width: 440
            height: 36
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 22
            color: "#FFE89A"
            text: root.lottery ? root.lottery.labelText : ""
        }
    }
    ButtonGreenBigSkin {
        id: buttonThrow
        objectName: "buttonThrow"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 16
        enabled: root.lottery !== null && root.lottery.buttonThrowEnabled
        text: SLocals.texts.popUpLotteryButtonPlay
        onClicked: root.lottery.clickThrow()
    }
}
