import QtQuick
import Tidewarden

// The sound toggle pressed: the speaker on a deeper blue, sunk by a unit.
MovieClip {
    implicitWidth: 36
    implicitHeight: 36

    ArtSvg { picture: "kit_sound_down" }
}
