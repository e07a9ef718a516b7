import QtQuick
import Tidewarden

// The plus button pressed: a deeper green, sunk by a unit.
MovieClip {
    implicitWidth: 32
    implicitHeight: 32

    ArtSvg { picture: "kit_plus_down" }
}
