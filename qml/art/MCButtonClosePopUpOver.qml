import QtQuick
import Tidewarden

// The close button under the pointer: a lighter red.
MovieClip {
    implicitWidth: 36
    implicitHeight: 36

    ArtSvg { picture: "kit_close_over" }
}
