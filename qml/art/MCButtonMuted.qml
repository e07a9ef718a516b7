import QtQuick
import Tidewarden

// Everything muted: a sea-blue round button with a crossed-out speaker.
MovieClip {
    implicitWidth: 36
    implicitHeight: 36

    ArtSvg { picture: "kit_muted" }
}
