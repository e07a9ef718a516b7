import QtQuick
import Tidewarden

// A chat smiley: grin.
MovieClip {
    implicitWidth: 40
    implicitHeight: 40

    ArtSvg { picture: "smile_grin" }
}
