import QtQuick
import Tidewarden

// The player's own standing on an orange plate: the avatar, name and VIP mark, the place and the
// tournament money.
ItemRendererTournamentPlaceBase {
    id: row

    implicitWidth: 540
    implicitHeight: 52

    ArtClip {
        objectName: "bg"
        anchors.fill: parent
        className: "MCButtonOrange"
    }
    GroupAvatar {
        objectName: "imageAvatar"
        x: 52
        anchors.verticalCenter: parent.verticalCenter
        width: 42
        height: 42
        userInfo: row.item
        source: row.item ? row.item.photo : ""
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: row.clickAvatar()
        }
    }
    Text {
        objectName: "labelPlace"
        x: 8
        width: 36
        anchors.verticalCenter: parent.verticalCenter
        text: row.item && row.item.tournamentPlace > 0 ? row.item.tournamentPlace : "\u2014"
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        color: "#FFFFFF"
        style: Text.Outline
        styleColor: "#7A3A08"
        font.pixelSize: 22
        font.bold: true
    }
    Text {
        id: labelName
        objectName: "labelName"
        x: 104
        width: Math.min(implicitWidth, 190)
        anchors.verticalCenter: parent.verticalCenter
        text: row.item ? row.item.name : ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: "#FFFFFF"
        style: Text.Outline
        styleColor: "#7A3A08"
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
        visible: row.item ? row.item.vip : false
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        ArtClip {
            anchors.verticalCenter: parent.verticalCenter
            width: 26
            height: 26
            className: "MCChipIcon"
        }
        Text {
            objectName: "labelMoney"
            anchors.verticalCenter: parent.verticalCenter
            text: row.item ? row.item.tournamentMoney : 0
            textFormat: Text.PlainText
            color: "#FFFFFF"
            style: Text.Outline
            styleColor: "#7A3A08"
            font.pixelSize: 20
            font.bold: true
        }
    }
}
