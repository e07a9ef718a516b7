import QtQuick
import Tidewarden

// A ship of four decks lying down a column, afloat, settling onto the water; its drawing lines up with the cells.
MovieClip {
    id: root
    implicitWidth: 46.6
    implicitHeight: 135.3
    totalFrames: 10
    looping: false

    ShipPicture {
        clip: root
        picture: "battle_ship4v"
        sunk: false
        drawingX: -19.00
        drawingY: -30.00
        drawingWidth: 61.40
        drawingHeight: 154.00
        cellX: -15
        cellY: 0
        decks: 4
        vertical: true
    }
}
