import QtQuick
import Tidewarden

// The stepper backdrop: a deep-blue pill with a white window for the value.
MovieClip {
    implicitWidth: 150
    implicitHeight: 40

    ArtSvg { picture: "kit_stepper_backdrop" }
}
