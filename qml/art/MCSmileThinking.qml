import QtQuick
import Tidewarden

// A chat smiley: thinking.
MovieClip {
    implicitWidth: 40
    implicitHeight: 40

    ArtSvg { picture: "smile_thinking" }
}
