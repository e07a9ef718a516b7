import QtQuick
import Tidewarden

// Full screen: a sea-blue square button with four corners pointing out.
MovieClip {
    implicitWidth: 36
    implicitHeight: 36

    ArtSvg { picture: "kit_full_screen_up" }
}
