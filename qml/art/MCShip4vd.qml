import QtQuick
import Tidewarden

// A ship of four decks lying down a column, sunk: a charred wreck awash, smoke rising from it; its drawing lines up with the cells.
MovieClip {
    id: root
    implicitWidth: 46.6
    implicitHeight: 135.3
    totalFrames: 16
    looping: false

    ShipPicture {
        clip: root
        picture: "battle_ship4vd"
        sunk: true
        drawingX: -13.00
        drawingY: -25.00
        drawingWidth: 61.40
        drawingHeight: 154.00
        cellX: -9
        cellY: 5
        decks: 4
        vertical: true
    }
}
