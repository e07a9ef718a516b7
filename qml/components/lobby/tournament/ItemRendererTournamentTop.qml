import QtQuick
import Tidewarden

// A row of the tournament's top: the place with its medal, the player's avatar, name, VIP mark
// and score, and the place's prize. A prize place without a player shows the place and prize.
ItemRendererTournamentTopBase {
    id: row

    implicitWidth: 540
    implicitHeight: 50

    ArtClip {
        objectName: "bg"
        anchors.fill: parent
        className: "MCQuestItemBg"
    }
    ArtClip {
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        height: 40
        className: row.place >= 1 && row.place <= 3 ? "MCTournamentPlace" + row.place : ""
        visible: className !== ""
    }
    Text {
        objectName: "labelPlace"
        x: 8
        width: 36
        anchors.verticalCenter: parent.verticalCenter
        visible: row.place > 3
        text: row.place
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        color: "#FFFFFF"
        style: Text.Outline
        styleColor: "#0B3F63"
        font.pixelSize: 22
        font.bold: true
    }
    GroupAvatar {
        objectName: "imageAvatar"
        x: 52
        anchors.verticalCenter: parent.verticalCenter
        width: 42
        height: 42
        userInfo: row.userInfo
        source: row.userInfo ? row.userInfo.photo : ""
        MouseArea {
            anchors.fill: parent
            cursorShape: row.userInfo ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: row.clickAvatar()
        }
    }
    Text {
        id: labelName
        objectName: "labelName"
        x: 104
        width: Math.min(implicitWidth, 190)
        anchors.verticalCenter: parent.verticalCenter
        text: row.userInfo ? row.name : "\u2014"
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: row.userInfo ? "#FFFFFF" : "#D6F1FD"
        style: Text.Outline
        styleColor: "#0B3F63"
        font.pixelSize: 18
        font.bold: true
    }
    ArtClip {
        anchors.left: labelName.right
        anchors.leftMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        width: 34
        height: 18
        className: "MCVIP"
        visible: row.vip
    }
    Text {
        objectName: "labelScore"
        x: 316
        width: 90
        anchors.verticalCenter: parent.verticalCenter
        visible: row.userInfo !== null
        text: row.score
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignRight
        color: "#FFFFFF"
        style: Text.Outline
        styleColor: "#0B3F63"
        font.pixelSize: 18
        font.bold: true
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        visible: row.prize > 0
        ArtClip {
            anchors.verticalCenter: parent.verticalCenter
            width: 26
            height: 26
            className: "MCChipIcon"
        }
        Text {
            objectName: "labelPrize"
            anchors.verticalCenter: parent.verticalCenter
            text: row.prize
            textFormat: Text.PlainText
            color: "#FFE36B"
            style: Text.Outline
            styleColor: "#5A3A00"
            font.pixelSize: 20
            font.bold: true
        }
    }
}
