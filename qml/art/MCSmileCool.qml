import QtQuick
import Tidewarden

// A chat smiley: cool, in sunglasses.
MovieClip {
    implicitWidth: 40
    implicitHeight: 40

    ArtSvg { picture: "smile_cool" }
}
