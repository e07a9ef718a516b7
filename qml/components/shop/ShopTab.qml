import QtQuick
import Tidewarden

// A tab of the shop's tab bar over the tab pictures of its state.
Item {
    id: tab
    property string label
    property bool selected: false
    signal clicked()

    implicitWidth: Math.max(120, caption.implicitWidth + 36)
    implicitHeight: 42

    SkinPicture { anchors.fill: parent; resizable: true; shown: true; className: "MCTabButtonUp" }
    SkinPicture { anchors.fill: parent; resizable: true; shown: area.containsMouse && !tab.selected; className: "MCTabButtonOver" }
    SkinPicture { anchors.fill: parent; resizable: true; shown: tab.selected; className: "MCTabButtonSelectedUp" }
    KitLabel {
        id: caption
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 2
        text: tab.label
        font.pixelSize: 18
        preset: tab.selected ? "labelOrange" : "labelBlue"
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: tab.selected ? Qt.ArrowCursor : Qt.PointingHandCursor
        onClicked: tab.clicked()
    }
}
