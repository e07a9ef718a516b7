import QtQuick
import Tidewarden

// Back from full screen: an orange square button with four corners pointing in.
MovieClip {
    implicitWidth: 36
    implicitHeight: 36

    ArtSvg { picture: "kit_full_screen_selected" }
}
