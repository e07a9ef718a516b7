import QtQuick
import Tidewarden

// A smiley of the picker: its picture, highlighted under the pointer.
Item {
    id: cell
    required property var modelData
    required property int index
    signal entered()
    signal exited()
    signal picked(int index)

    width: 28
    height: 28

    Rectangle { anchors.fill: parent; radius: 4; color: "#FFE49A"; visible: area.containsMouse }
    ArtClip { anchors.centerIn: parent; width: 24; height: 24; className: cell.modelData.icon }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: cell.entered()
        onExited: cell.exited()
        onClicked: cell.picked(cell.index)
    }
}
