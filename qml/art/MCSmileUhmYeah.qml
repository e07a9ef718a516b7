import QtQuick
import Tidewarden

// A chat smiley: a flat, unconvinced mouth.
MovieClip {
    implicitWidth: 40
    implicitHeight: 40

    ArtSvg { picture: "smile_uhmyeah" }
}
