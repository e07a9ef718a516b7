import QtQuick
import Tidewarden

// One friend of the invite pop-up: the row picture, the friend's picture and name, and the tick.
ItemRendererFriendBase {
    id: row
    objectName: "itemRendererFriend"

    implicitHeight: 56

    ArtClip {
        id: bg
        objectName: "bg"
        anchors.fill: parent
        className: "MCQuestItemBg"
    }
    GroupAvatar {
        id: imageAvatar
        objectName: "imageAvatar"
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 44
        height: 44
        userInfo: row.userInfo
        source: row.userInfo ? row.userInfo.photo : ""
    }
    Text {
        id: labelName
        objectName: "labelName"
        x: 64
        anchors.verticalCenter: parent.verticalCenter
        width: checkBox.x - x - 8
        elide: Text.ElideRight
        text: row.userInfo ? row.userInfo.name : ""
        textFormat: Text.PlainText
        color: "#FFFFFF"
        font.pixelSize: 19
        font.bold: true
        style: Text.Outline
        styleColor: "#0B3F63"
    }
    CheckBoxSkin {
        id: checkBox
        objectName: "checkBox"
        x: row.width - width - 14
        anchors.verticalCenter: parent.verticalCenter
        checked: row.userInfo ? row.userInfo.selected : false
        onToggled: row.tick(checked)
    }
}
