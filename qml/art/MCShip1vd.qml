import QtQuick
import Tidewarden

// A ship of one deck lying down a column, sunk: a charred wreck awash, smoke rising from it; its drawing lines up with the cells.
MovieClip {
    id: root
    implicitWidth: 18.3
    implicitHeight: 37.55
    totalFrames: 16
    looping: false

    ShipPicture {
        clip: root
        picture: "battle_ship1vd"
        sunk: true
        drawingX: -16.00
        drawingY: -27.00
        drawingWidth: 45.50
        drawingHeight: 65.50
        cellX: -12
        cellY: 3
        decks: 1
        vertical: true
    }
}
