import QtQuick
import Tidewarden

// An empty place of the recipients' strip: a friend could stand here.
Item {
    property TopItem item
    property bool selected: false
    signal clicked()

    width: 78
    height: 96

    ArtClip { anchors.fill: parent; className: "MCButtonTopUp"; opacity: 0.55 }
    ArtClip { anchors.centerIn: parent; anchors.verticalCenterOffset: -10; width: 46; height: 46; className: "MCFacebookIcon"; opacity: 0.8 }
    ShopText {
        x: 4
        y: 64
        width: parent.width - 8
        horizontalAlignment: Text.AlignHCenter
        text: SLocals.texts.buttonInviteFriend
        font.pixelSize: 11
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        lineHeight: 0.9
    }
}
