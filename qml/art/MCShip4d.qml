import QtQuick
import Tidewarden

// A ship of four decks lying along a row, sunk: a charred wreck awash, smoke rising from it; its drawing lines up with the cells.
MovieClip {
    id: root
    implicitWidth: 137.45
    implicitHeight: 65.7
    totalFrames: 16
    looping: false

    ShipPicture {
        clip: root
        picture: "battle_ship4d"
        sunk: true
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
