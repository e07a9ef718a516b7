import QtQuick
import Tidewarden

// The minus button under the pointer: a lighter orange.
MovieClip {
    implicitWidth: 32
    implicitHeight: 32

    ArtSvg { picture: "kit_minus_over" }
}
