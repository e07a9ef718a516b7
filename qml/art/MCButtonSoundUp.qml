import QtQuick
import Tidewarden

// Sounds on, music off: a sea-blue round button with a sounding speaker.
MovieClip {
    implicitWidth: 36
    implicitHeight: 36

    ArtSvg { picture: "kit_sound_up" }
}
