import QtQuick
import Tidewarden

// The minus button pressed: a deeper orange, sunk by a unit.
MovieClip {
    implicitWidth: 32
    implicitHeight: 32

    ArtSvg { picture: "kit_minus_down" }
}
