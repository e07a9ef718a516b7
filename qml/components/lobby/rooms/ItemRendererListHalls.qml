import QtQuick
import Tidewarden

// A hall tab: the hall's stake and, for a hall reserved to VIP players, the VIP marker, over
// the tab picture of its state; the resting tab lies under every state.
Item {
    id: tab
    property HallData hall
    property bool selected: false
    signal clicked()

    implicitWidth: Math.max(84, row.implicitWidth + 18)
    implicitHeight: 40

    SkinPicture {
        anchors.fill: parent
        resizable: true
        shown: true
        className: "MCTabButtonUp"
    }
    SkinPicture {
        anchors.fill: parent
        resizable: true
        shown: area.containsMouse && !tab.selected
        className: "MCTabButtonOver"
    }
    SkinPicture {
        anchors.fill: parent
        resizable: true
        shown: tab.selected
        className: "MCTabButtonSelectedUp"
    }
    Row {
        id: row
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 2
        spacing: 3
        ArtClip {
            anchors.verticalCenter: parent.verticalCenter
            width: 17
            height: 17
            className: "MCChipIcon"
        }
        KitLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: tab.hall ? tab.hall.name : ""
            font.pixelSize: 16
            preset: tab.selected ? "labelOrange" : "labelBlue"
        }
        ArtClip {
            anchors.verticalCenter: parent.verticalCenter
            width: 27
            height: 14
            className: "MCVIP"
            visible: tab.hall ? tab.hall.vip : false
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: tab.clicked()
    }
}
