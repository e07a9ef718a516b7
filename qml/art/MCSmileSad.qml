import QtQuick
import Tidewarden

// A chat smiley: sad.
MovieClip {
    implicitWidth: 40
    implicitHeight: 40

    ArtSvg { picture: "smile_sad" }
}
