import QtQuick
import Tidewarden

// The ten by ten cells of a board on the sea, each row set a little to the right of the one
// above it; the rim reaches a few units beyond the cells.
MovieClip {
    implicitWidth: 355
    implicitHeight: 295

    ArtSvg {
        anchors.fill: undefined
        picture: "battle_board"
        x: -4
        y: -4
        width: 363
        height: 303
    }
}
