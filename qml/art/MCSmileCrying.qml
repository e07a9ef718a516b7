import QtQuick
import Tidewarden

// A chat smiley: crying.
MovieClip {
    implicitWidth: 40
    implicitHeight: 40

    ArtSvg { picture: "smile_crying" }
}
