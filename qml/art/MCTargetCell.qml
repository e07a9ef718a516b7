import QtQuick
import Tidewarden

// The highlight of the cell under the pointer: a golden cell, placed at the cell's corner.
MovieClip {
    implicitWidth: 35.5
    implicitHeight: 29.5

    ArtSvg { picture: "battle_target" }
}
