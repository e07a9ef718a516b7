import QtQuick
import Tidewarden

// The player's own open table, on an orange plate: the avatar, the VIP marker and the label that
// offers to give the table up.
Item {
    id: row
    property var item
    signal clicked()

    implicitHeight: 58

    SkinPicture {
        anchors.fill: parent
        anchors.margins: 3
        resizable: true
        shown: !area.containsMouse || area.pressed
        className: "MCButtonOrangeUp"
    }
    SkinPicture {
        anchors.fill: parent
        anchors.margins: 3
        resizable: true
        shown: area.containsMouse && !area.pressed
        className: "MCButtonOrangeOver"
    }
    GroupAvatar {
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 44
        height: 44
        userInfo: row.item
        source: row.item ? row.item.photo : ""
    }
    ArtClip {
        x: 66
        anchors.verticalCenter: parent.verticalCenter
        width: 34
        height: 18
        className: "MCVIP"
        visible: row.item ? row.item.vip : false
    }
    TableRowLabel {
        x: 108
        width: parent.width - 120
        anchors.verticalCenter: parent.verticalCenter
        text: (row.item ? row.item.name : "") + (STables.state === STables.CREATED ? "  ·  " + SLocals.texts.buttonCancelTable : "")
        styleColor: "#8A3A00"
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: row.clicked()
    }
}
