import QtQuick
import Tidewarden

// A chat smiley: confused.
MovieClip {
    implicitWidth: 40
    implicitHeight: 40

    ArtSvg { picture: "smile_confused" }
}
