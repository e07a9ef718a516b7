import QtQuick
import Tidewarden

// A chat smiley: wink.
MovieClip {
    implicitWidth: 40
    implicitHeight: 40

    ArtSvg { picture: "smile_wink" }
}
