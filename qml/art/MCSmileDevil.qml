import QtQuick
import Tidewarden

// A chat smiley: devil.
MovieClip {
    implicitWidth: 40
    implicitHeight: 40

    ArtSvg { picture: "smile_devil" }
}
