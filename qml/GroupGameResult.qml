import QtQuick
import Tidewarden

// The game-over pop-up: the window of the outcome with the title on its ribbon, the player on the
// left and the opponent on the right with their points, the chips won or lost between them, the
// outcome's line, the banner and the buttons. Enter confirms (and posts a won game), Escape closes.
PopUpView {
    id: root

    implicitWidth: 560
    implicitHeight: 430

    Keys.onReturnPressed: controller.keyEnter()
    Keys.onEnterPressed: controller.keyEnter()
    Keys.onEscapePressed: controller.keyEscape()

    ArtClip {
        objectName: "windowWin"
        anchors.fill: parent
        className: "MCWindowGameOverWin"
        visible: root.controller ? root.controller.outcome === GroupGameResultBase.WIN : false
    }
    ArtClip {
        objectName: "windowLost"
        anchors.fill: parent
        className: "MCWindowGameOverLost"
        visible: root.controller ? root.controller.outcome === GroupGameResultBase.LOST : false
    }
    ArtClip {
        objectName: "windowDuce"
        anchors.fill: parent
        className: "MCWindowGameOverDuce"
        visible: root.controller ? root.controller.outcome === GroupGameResultBase.DUCE : false
    }

    Text {
        id: labelTitle
        objectName: "labelTitle"
        x: 70
        y: 70
        width: parent.width - 152
        height: 50
        text: root.controller ? root.controller.title : ""
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: "#FFFFFF"
        style: Text.Outline
        styleColor: "#0B2A40"
        font.pixelSize: 30
        font.bold: true
    }

    PopUpCloseButton {
        id: buttonClose
        objectName: "buttonClose"
        x: parent.width - width - 8
        y: 20
        onClicked: root.controller.clickClose()
    }

    GameResultPlayer {
        id: player
        objectName: "player"
        x: 28
        y: 132
        userInfo: root.controller ? root.controller.userInfo1 : null
        vip: root.controller ? root.controller.VIP1 : false
        pointsText: root.controller ? root.controller.pointsText : ""
        onAvatarClicked: root.controller.clickAvatar1()
    }
    GameResultPlayer {
        id: opponent
        objectName: "opponent"
        x: parent.width - width - 28
        y: 132
        userInfo: root.controller ? root.controller.userInfo0 : null
        vip: root.controller ? root.controller.VIP0 : false
        pointsText: root.controller ? root.controller.opponentPointsText : ""
        onAvatarClicked: root.controller.clickAvatar0()
    }

    Column {
        x: player.x + player.width
        y: 150
        width: opponent.x - x
        spacing: 2

        ArtClip {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 44
            height: 44
            className: "MCChipIcon"
        }
        Text {
            objectName: "labelMoney"
            width: parent.width
            text: root.controller ? root.controller.moneyText : ""
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            color: !root.controller || root.controller.money1 === 0 ? "#FFFFFF"
                 : root.controller.money1 > 0 ? "#FFE36B" : "#FF9E94"
            style: Text.Outline
            styleColor: "#0B2A40"
            font.pixelSize: 22
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 14

            // A dark plate keeps the sum readable on the bright rays behind it.
            Rectangle {
                z: -1
                anchors.centerIn: parent
                width: parent.contentWidth + 26
                height: parent.contentHeight + 6
                radius: height / 2
                color: "#B30B3F63"
                border.color: "#66B3E5FC"
                border.width: 1
            }
        }
    }

    Text {
        id: labelText
        objectName: "labelText"
        x: 40
        y: 258
        width: parent.width - 80
        text: root.controller ? root.controller.resultText : ""
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        color: "#FFFFFF"
        style: Text.Outline
        styleColor: "#0B2A40"
        font.pixelSize: 20
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 14
    }

    GroupBanner {
        id: banner
        objectName: "banner"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 292
        onClicked: root.controller.clickBanner()
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 30
        spacing: 24

        PopUpButton {
            id: buttonOk
            objectName: "buttonOk"
            label: SLocals.texts.buttonOk
            onClicked: root.controller.clickOk()
        }
        PopUpButton {
            id: buttonPost
            objectName: "buttonPost"
            visible: root.controller ? root.controller.canPost : false
            label: SLocals.texts.buttonPostWall
            onClicked: root.controller.clickPost()
        }
    }
}
