import QtQuick
import Tidewarden

// The plus button under the pointer: a lighter green.
MovieClip {
    implicitWidth: 32
    implicitHeight: 32

    ArtSvg { picture: "kit_plus_over" }
}
