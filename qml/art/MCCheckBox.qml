import QtQuick
import Tidewarden

// The box of a check box: a rounded white square with an ink outline.
MovieClip {
    implicitWidth: 26
    implicitHeight: 26

    ArtSvg { picture: "kit_check_box" }
}
