import QtQuick
import Tidewarden

// The social login icon: two friends on a blue tile.
MovieClip {
    implicitWidth: 40
    implicitHeight: 40

    ArtSvg { picture: "lobby_social_icon" }
}
