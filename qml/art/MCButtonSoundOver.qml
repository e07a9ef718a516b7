import QtQuick
import Tidewarden

// The sound toggle under the pointer: the speaker on a lighter blue.
MovieClip {
    implicitWidth: 36
    implicitHeight: 36

    ArtSvg { picture: "kit_sound_over" }
}
