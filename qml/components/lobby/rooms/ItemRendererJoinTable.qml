import QtQuick
import Tidewarden

// Another player's open table: the table, the creator's avatar, name and VIP marker, and a
// "join" hint.
Item {
    id: row
    property var item
    signal clicked()

    implicitHeight: 58

    ArtClip {
        x: 6
        anchors.verticalCenter: parent.verticalCenter
        width: 64
        height: 48
        className: "MCItemTable"
    }
    GroupAvatar {
        x: 78
        anchors.verticalCenter: parent.verticalCenter
        width: 46
        height: 46
        userInfo: row.item
        source: row.item ? row.item.photo : ""
    }
    TableRowLabel {
        id: label
        x: 134
        width: Math.min(implicitWidth, parent.width - 134 - 150)
        anchors.verticalCenter: parent.verticalCenter
        text: row.item ? row.item.name : ""
    }
    ArtClip {
        anchors.left: label.right
        anchors.leftMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        width: 34
        height: 18
        className: "MCVIP"
        visible: row.item ? row.item.vip : false
    }
    Rectangle {
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: joinText.implicitWidth + 30
        height: 34
        radius: 17
        border.color: "#123A56"
        border.width: 2
        gradient: Gradient {
            GradientStop { position: 0; color: area.containsMouse ? "#8DE08F" : "#6CCF6F" }
            GradientStop { position: 1; color: "#2A7D2E" }
        }
        Text {
            id: joinText
            anchors.centerIn: parent
            text: SLocals.texts.buttonJoinTable
            color: "#FFFFFF"
            font.pixelSize: 16
            font.bold: true
            textFormat: Text.PlainText
            style: Text.Outline
            styleColor: "#1C5E21"
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: row.clicked()
    }
}
