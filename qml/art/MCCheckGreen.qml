import QtQuick
import Tidewarden

// The tick of a check box: a bold green tick with an ink edge.
MovieClip {
    implicitWidth: 26
    implicitHeight: 26

    ArtSvg { picture: "kit_check_tick" }
}
