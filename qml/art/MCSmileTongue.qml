import QtQuick
import Tidewarden

// A chat smiley: tongue.
MovieClip {
    implicitWidth: 40
    implicitHeight: 40

    ArtSvg { picture: "smile_tongue" }
}
