import QtQuick
import Tidewarden

// A player of a top: the picture with its on-line and VIP markers, the name, and the place with
// the score (`scoreText` of the family of tops); a click opens the player's profile.
ItemRendererTopBase {
    id: cell
    property bool selected: false
    property string scoreText: cell.item ? SLocals.shortNumber(cell.item.money, true) : ""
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
        y: 6
        width: 48
        height: 48
        userInfo: cell.item ? cell.item.userInfo : null
        source: cell.item && cell.item.userInfo ? cell.item.userInfo.photo : ""
    }
    ArtClip { x: 6; y: 5; width: 14; height: 14; className: "MCOnline"; visible: cell.item !== null && cell.item.userInfo !== null && cell.item.userInfo.online }
    ArtClip { x: 52; y: 36; width: 22; height: 22; className: "MCVIP"; visible: cell.item !== null && cell.item.vip }
    TopCellText {
        id: labelName
        y: 56
        text: cell.item && cell.item.userInfo ? cell.item.userInfo.name : ""
    }
    TopCellText {
        id: labelMoney
        y: 73
        text: cell.item ? Math.round(cell.item.place) + ". " + cell.scoreText : ""
        color: "#FFE89A"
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
