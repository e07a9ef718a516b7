import QtQuick
import Tidewarden

// A player of the gift recipients' strip: the button face of its state, the avatar with its
// on-line and VIP markers, the name, and the gift box while pointed at or chosen.
Item {
    id: cell
    property TopItem item
    property bool selected: false
    signal clicked()

    width: 78
    height: 96

    ArtClip { anchors.fill: parent; className: "MCButtonTopUp"; visible: !cell.selected && !area.containsMouse }
    ArtClip { anchors.fill: parent; className: "MCButtonTopOver"; visible: !cell.selected && area.containsMouse }
    ArtClip { anchors.fill: parent; className: "MCButtonTopSelected"; visible: cell.selected }
    GroupAvatar {
        id: image
        x: 9
        y: 6
        width: 60
        height: 60
        userInfo: cell.item ? cell.item.userInfo : null
        source: cell.item && cell.item.userInfo ? cell.item.userInfo.photo : ""
    }
    ArtClip { x: 4; y: 4; width: 14; height: 14; className: "MCOnline"; visible: cell.item !== null && cell.item.userInfo !== null && cell.item.userInfo.online }
    ArtClip { x: 52; y: 48; width: 24; height: 24; className: "MCVIP"; visible: cell.item !== null && cell.item.vip }
    ShopText {
        x: 4
        y: 68
        width: parent.width - 8
        horizontalAlignment: Text.AlignHCenter
        text: cell.item && cell.item.userInfo ? cell.item.userInfo.name : ""
        font.pixelSize: 12
    }
    ArtClip { x: 50; y: 2; width: 26; height: 26; className: "MCGift"; visible: cell.selected || area.containsMouse }
    MouseArea { id: area; anchors.fill: parent; hoverEnabled: true; cursorShape: Qt.PointingHandCursor; onClicked: cell.clicked() }
}
