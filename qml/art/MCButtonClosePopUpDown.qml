import QtQuick
import Tidewarden

// The close button pressed: a deeper red, sunk by a unit.
MovieClip {
    implicitWidth: 36
    implicitHeight: 36

    ArtSvg { picture: "kit_close_down" }
}
