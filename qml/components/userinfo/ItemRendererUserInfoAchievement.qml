import QtQuick
import Tidewarden

// An achievement of the profile: its picture, its name, and its count when above 0.
Item {
    id: cell
    property Achievement item
    signal clicked()

    width: 72
    height: 72

    ArtClip { anchors.fill: parent; className: "MCItemGiftSelected" }
    Image {
        id: image
        x: 10
        y: 4
        width: 52
        height: 46
        source: cell.item ? cell.item.iconURI.split("?")[0] : ""
        fillMode: Image.PreserveAspectFit
        asynchronous: true
    }
    UserInfoCellLabel {
        id: label
        text: cell.item ? SLocals.getStringBeforeFirstQuestion(String(SLocals.getFromJSON(cell.item.description))) : ""
    }
    Item {
        id: group
        x: parent.width - 24
        y: 2
        width: 22
        height: 22
        visible: cell.item !== null && cell.item.count > 0
        Rectangle { anchors.fill: parent; radius: width / 2; color: "#E8452C"; border.color: "#FFFFFF"; border.width: 2 }
        Text {
            anchors.centerIn: parent
            text: cell.item ? String(cell.item.count) : ""
            textFormat: Text.PlainText
            color: "#FFFFFF"
            font.pixelSize: 11
            font.bold: true
        }
    }
    MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: cell.clicked() }
}
