import QtQuick
import Tidewarden

// A ship of two decks lying down a column, sunk: a charred wreck awash, smoke rising from it; its drawing lines up with the cells.
MovieClip {
    id: root
    implicitWidth: 23.35
    implicitHeight: 66.8
    totalFrames: 16
    looping: false

    ShipPicture {
        clip: root
        picture: "battle_ship2vd"
        sunk: true
        drawingX: -14.00
        drawingY: -25.00
        drawingWidth: 50.80
        drawingHeight: 95.00
        cellX: -10
        cellY: 5
        decks: 2
        vertical: true
    }
}
