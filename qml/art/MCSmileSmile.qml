import QtQuick
import Tidewarden

// A chat smiley: smile.
MovieClip {
    implicitWidth: 40
    implicitHeight: 40

    ArtSvg { picture: "smile_smile" }
}
