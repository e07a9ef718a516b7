import QtQuick
import Tidewarden

// A ship of three decks lying along a row, sunk: a charred wreck awash, smoke rising from it; its drawing lines up with the cells.
MovieClip {
    id: root
    implicitWidth: 103.75
    implicitHeight: 54.7
    totalFrames: 16
    looping: false

    ShipPicture {
        clip: root
        picture: "battle_ship3d"
        sunk: true
        drawingX: -4.00
        drawingY: -5.00
        drawingWidth: 105.90
        drawingHeight: 65.50
        cellX: 0
        cellY: 25
        decks: 3
        vertical: false
    }
}
