import QtQuick
import Tidewarden

// The crosshair: a red ring round the cell with four white ticks outside it; the middle stays
// clear, so the marker of a shot on the cell shows through.
MovieClip {
    implicitWidth: 56
    implicitHeight: 56

    ArtSvg { picture: "battle_cursor" }
}
