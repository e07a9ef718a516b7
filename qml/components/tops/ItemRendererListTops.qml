import QtQuick
import Tidewarden

// A tab of the tops panel: the tab picture of its state and the top's name.
Item {
    id: tab
    required property Top modelData
    required property int index
    property bool selected: false
    signal chosen(int index)

    width: Math.max(96, label.implicitWidth + 24)
    height: 24

    SkinPicture { anchors.fill: parent; resizable: true; className: "MCTabButtonUp"; shown: true }
    SkinPicture { anchors.fill: parent; resizable: true; className: "MCTabButtonOver"; shown: !tab.selected && area.containsMouse }
    SkinPicture { anchors.fill: parent; resizable: true; className: "MCTabButtonSelectedOver"; shown: tab.selected }
    Row {
        id: group
        anchors.centerIn: parent
        Text {
            id: label
            text: tab.modelData.name
            textFormat: Text.PlainText
            color: tab.selected ? "#7A3A00" : "#FFFFFF"
            font.pixelSize: 13
            font.bold: true
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: tab.selected ? Qt.ArrowCursor : Qt.PointingHandCursor
        onClicked: tab.chosen(tab.index)
    }
}
