import QtQuick
import Tidewarden

// A chat smiley: ashamed, blushing.
MovieClip {
    implicitWidth: 40
    implicitHeight: 40

    ArtSvg { picture: "smile_shame" }
}
