import QtQuick
import Tidewarden

// A promoted game: its picture and caption; a click opens its page.
ItemRendererTopPromoBase {
    id: cell
    property bool selected: false
    signal clicked()

    width: 78
    height: 96

    Item {
        id: gBg
        anchors.fill: parent
        ArtClip { anchors.fill: parent; className: area.containsMouse ? "MCButtonTopOver" : "MCButtonTopUp" }
    }
    GroupAvatar {
        id: image
        x: 15
        y: 8
        width: 48
        height: 48
        source: cell.item ? cell.item.iconUri : ""
    }
    TopCellText {
        id: label
        y: 60
        height: 30
        text: cell.item ? cell.item.caption : ""
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        font.pixelSize: 11
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: { cell.onClick(); cell.clicked() }
    }
}
