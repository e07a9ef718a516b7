import QtQuick
import Tidewarden

// The game screen: the own board with its fleet on the left, the opponent's board with the cannon
// below it on the right (the players, clocks and buttons arrive with the rest of the screen). While
// the fleet is placed its parking places lie where the opponent's board stands, so the board and
// the cannon wait until the fleet has been sent.
Item {
    id: screen
    property QtObject controller
    width: 730
    height: 537
    visible: controller ? controller.visible : false

    ArtClip {
        className: "MCCellsArea"
        x: gShips.x
        y: gShips.y
    }
    GOpponentShips {
        id: gOpponentShips
        objectName: "gOpponentShips"
        x: 368
        y: 120
        gCannon: gCannon
        ownShips: gShips
        visible: SGame.deployFinished
    }
    GShips {
        id: gShips
        objectName: "gShips"
        x: 12
        y: 120
    }
    GCannon {
        id: gCannon
        objectName: "gCannon"
        // The gun's pivot 50 below the middle of the opponent board's bottom edge.
        x: 512
        y: 395
        visible: SGame.deployFinished
    }
}
