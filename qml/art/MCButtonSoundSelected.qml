import QtQuick
import Tidewarden

// The sound toggle switched off: the speaker crossed out on a deeper blue.
MovieClip {
    implicitWidth: 36
    implicitHeight: 36

    ArtSvg { picture: "kit_sound_selected" }
}
