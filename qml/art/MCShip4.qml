import QtQuick
import Tidewarden

// A ship of four decks lying along a row, afloat, settling onto the water; its drawing lines up with the cells.
MovieClip {
    id: root
    implicitWidth: 137.45
    implicitHeight: 65.7
    totalFrames: 10
    looping: false

    ShipPicture {
        clip: root
        picture: "battle_ship4"
        sunk: false
        drawingX: -4.00
        drawingY: 2.00
        drawingWidth: 136.10
        drawingHeight: 65.50
        cellX: 0
        cellY: 32
        decks: 4
        vertical: false
    }
}
