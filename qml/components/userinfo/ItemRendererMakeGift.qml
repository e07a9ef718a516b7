import QtQuick
import Tidewarden

// An empty place of the gifts strip: a click chooses a gift for the player in the shop.
Item {
    id: cell
    property QtObject item
    signal clicked()

    width: 72
    height: 72

    ArtClip { anchors.fill: parent; className: "MCItemGiftSelected"; visible: !area.containsMouse; opacity: 0.7 }
    ArtClip { anchors.fill: parent; className: "MCItemGift"; visible: area.containsMouse }
    ArtClip { anchors.horizontalCenter: parent.horizontalCenter; y: 8; width: 34; height: 34; className: "MCGift" }
    UserInfoCellLabel {
        id: label
        text: SLocals.texts.buttonGift
    }
    MouseArea { id: area; anchors.fill: parent; hoverEnabled: true; onClicked: cell.clicked() }
}
