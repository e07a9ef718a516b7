import QtQuick
import Tidewarden

// The minus button of a stepper: an orange round button with a minus.
MovieClip {
    implicitWidth: 32
    implicitHeight: 32

    ArtSvg { picture: "kit_minus_up" }
}
