import QtQuick
import Tidewarden

// The game's logo: the Tidewarden lettering over a wave ribbon with an anchor.
MovieClip {
    implicitWidth: 460
    implicitHeight: 150

    ArtSvg { picture: "logo" }
}
