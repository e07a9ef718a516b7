import QtQuick
import Tidewarden

// A ship of one deck lying along a row, afloat, settling onto the water; its drawing lines up with the cells.
MovieClip {
    id: root
    implicitWidth: 34.05
    implicitHeight: 24.75
    totalFrames: 10
    looping: false

    ShipPicture {
        clip: root
        picture: "battle_ship1"
        sunk: false
        drawingX: -6.00
        drawingY: -27.00
        drawingWidth: 45.50
        drawingHeight: 65.50
        cellX: -2
        cellY: 3
        decks: 1
        vertical: false
    }
}
