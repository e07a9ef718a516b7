import QtQuick
import Tidewarden

// The crosshair: a red ring with four white ticks and a dot in the middle.
MovieClip {
    implicitWidth: 44
    implicitHeight: 44

    ArtSvg { picture: "battle_cursor" }
}
