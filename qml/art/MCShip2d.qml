import QtQuick
import Tidewarden

// A ship of two decks lying along a row, sunk: a charred wreck awash, smoke rising from it; its drawing lines up with the cells.
MovieClip {
    id: root
    implicitWidth: 68.5
    implicitHeight: 37.9
    totalFrames: 16
    looping: false

    ShipPicture {
        clip: root
        picture: "battle_ship2d"
        sunk: true
        drawingX: -6.00
        drawingY: -17.00
        drawingWidth: 75.70
        drawingHeight: 65.50
        cellX: -2
        cellY: 13
        decks: 2
        vertical: false
    }
}
