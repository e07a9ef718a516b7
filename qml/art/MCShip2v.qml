import QtQuick
import Tidewarden

// A ship of two decks lying down a column, afloat, settling onto the water; its drawing lines up with the cells.
MovieClip {
    id: root
    implicitWidth: 23.35
    implicitHeight: 66.8
    totalFrames: 10
    looping: false

    ShipPicture {
        clip: root
        picture: "battle_ship2v"
        sunk: false
        drawingX: -14.00
        drawingY: -30.00
        drawingWidth: 50.80
        drawingHeight: 95.00
        cellX: -10
        cellY: 0
        decks: 2
        vertical: true
    }
}
