import QtQuick
import Tidewarden

// A ship of three decks lying down a column, sunk: a charred wreck awash, smoke rising from it; its drawing lines up with the cells.
MovieClip {
    id: root
    implicitWidth: 37.7
    implicitHeight: 106.1
    totalFrames: 16
    looping: false

    ShipPicture {
        clip: root
        picture: "battle_ship3vd"
        sunk: true
        drawingX: -12.00
        drawingY: -20.00
        drawingWidth: 56.10
        drawingHeight: 124.50
        cellX: -8
        cellY: 10
        decks: 3
        vertical: true
    }
}
