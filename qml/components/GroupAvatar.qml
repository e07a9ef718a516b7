import QtQuick
import Tidewarden

// A player's picture: the backdrop, and over it the picture masked to the frame's window once it
// has loaded.
GroupAvatarBase {
    id: avatar

    picture: image
    implicitWidth: 64
    implicitHeight: 64

    ArtClip {
        anchors.fill: parent
        className: "MCAvatarBg"
    }
    Item {
        id: mask
        anchors.fill: parent
        anchors.margins: Math.round(avatar.width * 5 / 64)
        clip: true
        ContentImage {
            id: image
            anchors.fill: parent
            visible: avatar.ready
        }
    }
}
