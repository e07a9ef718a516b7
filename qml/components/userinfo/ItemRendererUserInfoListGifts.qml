import QtQuick
import Tidewarden

// A gift the player received: its picture and who sent it.
Item {
    id: cell
    property Gift item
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
        text: cell.item ? cell.item.name : ""
    }
    MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: cell.clicked() }
}
