import QtQuick
import Tidewarden

// The scroll bar's arrow towards the end: a small blue square with a white arrow down.
MovieClip {
    implicitWidth: 16
    implicitHeight: 16

    ArtSvg { picture: "kit_scroll_down" }
}
