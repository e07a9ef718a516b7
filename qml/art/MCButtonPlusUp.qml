import QtQuick
import Tidewarden

// The plus button of a stepper: a green round button with a plus.
MovieClip {
    implicitWidth: 32
    implicitHeight: 32

    ArtSvg { picture: "kit_plus_up" }
}
