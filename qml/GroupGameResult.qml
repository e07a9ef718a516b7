import QtQuick
import Tidewarden

// The game-over pop-up: the window of the outcome with the title on its ribbon, the player on the
// left and the opponent on the right with their points, the chips won or lost between them, the
// outcome's line, the banner and the buttons. Enter confirms (and posts a won game), Escape closes.
PopUpView {
    id: root
    readonly property GroupGameResultBase popUp: controller as GroupGameResultBase

    implicitWidth: 560
    implicitHeight: 430

    Keys.onReturnPressed: root.popUp.keyEnter()
    Keys.onEnterPressed: root.popUp.keyEnter()
    Keys.onEscapePressed: root.popUp.keyEscape()

    ArtClip {
        objectName: "windowWin"
        anchors.fill: parent
        className: "MCWindowGameOverWin"
        visible: root.popUp ? root.popUp.outcome === GroupGameResultBase.WIN : false
    }
    ArtClip {
        objectName: "windowLost"
        anchors.fill: parent
        className: "MCWindowGameOverLost"
        visible: root.popUp ? root.popUp.outcome === GroupGameResultBase.LOST : false
    }
    ArtClip {
        objectName: "windowDuce"
        anchors.fill: parent
        className: "MCWindowGameOverDuce"
        visible: root.popUp ? root.popUp.outcome === GroupGameResultBase.DUCE : false
    }

    Text {
        id: labelTitle
        objectName: "labelTitle"
        x: 70
        y: 70
        width: parent.width - 152
        height: 50
        text: root.popUp ? root.popUp.title : ""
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
        onClicked: root.popUp.clickClose()
    }

    GameResultPlayer {
        id: player
        objectName: "player"
        x: 28
        y: 132
        userInfo: root.popUp ? root.popUp.userInfo1 : null
        vip: root.popUp ? root.popUp.VIP1 : false
        pointsText: root.popUp ? root.popUp.pointsText : ""
        onAvatarClicked: root.popUp.clickAvatar1()
    }
    GameResultPlayer {
        id: opponent
        objectName: "opponent"
        x: parent.width - width - 28
        y: 132
        userInfo: root.popUp ? root.popUp.userInfo0 : null
        vip: root.popUp ? root.popUp.VIP0 : false
        pointsText: root.popUp ? root.popUp.opponentPointsText : ""
        onAvatarClicked: root.popUp.clickAvatar0()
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
            text: root.popUp ? root.popUp.moneyText : ""
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            color: !root.popUp || root.popUp.money1 === 0 ? "#FFFFFF"
                 : root.popUp.money1 > 0 ? "#FFE36B" : "#FF9E94"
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
        text: root.popUp ? root.popUp.resultText : ""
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
        onClicked: root.popUp.clickBanner()
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 30
        spacing: 24

        PopUpButton {
            id: buttonOk
            objectName: "buttonOk"
            label: SLocals.texts.buttonOk
            onClicked: root.popUp.clickOk()
        }
        PopUpButton {
            id: buttonPost
            objectName: "buttonPost"
            visible: root.popUp ? root.popUp.canPost : false
            label: SLocals.texts.buttonPostWall
            onClicked: root.popUp.clickPost()
        }
    }
}
