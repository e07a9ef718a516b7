import QtQuick
import Tidewarden

// The help button under the pointer: a lighter blue.
MovieClip {
    implicitWidth: 32
    implicitHeight: 32

    ArtSvg { picture: "kit_question_over" }
}
