import QtQuick
import Tidewarden

// The help button: a sea-blue round button with a question mark.
MovieClip {
    implicitWidth: 32
    implicitHeight: 32

    ArtSvg { picture: "kit_question_up" }
}
