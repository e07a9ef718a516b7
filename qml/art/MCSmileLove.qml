import QtQuick
import Tidewarden

// A chat smiley: in love, with hearts for eyes.
MovieClip {
    implicitWidth: 40
    implicitHeight: 40

    ArtSvg { picture: "smile_inlove" }
}
