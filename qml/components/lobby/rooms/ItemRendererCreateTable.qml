import QtQuick
import Tidewarden

// The row that creates a table: the table, and over it an orange plate with the new-table crate
// and the label.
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
    SkinPicture {
        x: 78
        y: 5
        width: parent.width - 84
        height: parent.height - 10
        resizable: true
        shown: !area.containsMouse && !area.pressed
        className: "MCButtonOrangeUp"
    }
    SkinPicture {
        x: 78
        y: 5
        width: parent.width - 84
        height: parent.height - 10
        resizable: true
        shown: area.containsMouse || area.pressed
        className: "MCButtonOrangeOver"
    }
    ArtClip {
        x: 90
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        className: "MCItemTableCube"
    }
    TableRowLabel {
        x: 140
        width: parent.width - 150
        anchors.verticalCenter: parent.verticalCenter
        text: STables.state === STables.CREATED ? SLocals.texts.buttonCreatingTable : SLocals.texts.buttonCreateTable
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
