import QtQuick
import Tidewarden

// The help button pressed: a deeper blue, sunk by a unit.
MovieClip {
    implicitWidth: 32
    implicitHeight: 32

    ArtSvg { picture: "kit_question_down" }
}
