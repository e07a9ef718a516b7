import QtQuick
import Tidewarden

// The scroll bar's arrow towards the start: a small blue square with a white arrow up.
MovieClip {
    implicitWidth: 16
    implicitHeight: 16

    ArtSvg { picture: "kit_scroll_up" }
}
