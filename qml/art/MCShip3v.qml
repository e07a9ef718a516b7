import QtQuick
import Tidewarden

// A ship of three decks lying down a column, afloat, settling onto the water; its drawing lines up with the cells.
MovieClip {
    id: root
    implicitWidth: 37.7
    implicitHeight: 106.1
    totalFrames: 10
    looping: false

    ShipPicture {
        clip: root
        picture: "battle_ship3v"
        sunk: false
        drawingX: -12.00
        drawingY: -24.00
        drawingWidth: 56.10
        drawingHeight: 124.50
        cellX: -8
        cellY: 6
        decks: 3
        vertical: true
    }
}
