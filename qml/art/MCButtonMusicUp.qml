import QtQuick
import Tidewarden

// Music and sounds on: a sea-blue round button with two beamed notes.
MovieClip {
    implicitWidth: 36
    implicitHeight: 36

    ArtSvg { picture: "kit_music_up" }
}
