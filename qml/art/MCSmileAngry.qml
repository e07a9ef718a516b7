import QtQuick
import Tidewarden

// A chat smiley: angry.
MovieClip {
    implicitWidth: 40
    implicitHeight: 40

    ArtSvg { picture: "smile_angry" }
}
