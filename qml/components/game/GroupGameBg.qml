import QtQuick
import Tidewarden

// The game screen's background: the turn border shows round the panel of the player who holds
// the turn, the own one on the left, the opponent's on the right.
GroupGameBgBase {
    id: root

    width: 730
    height: 537

    Binding { target: root.mcTurnBorder0; property: "x"; value: 2 }
    Binding { target: root.mcTurnBorder0; property: "y"; value: 44 }
    Binding { target: root.mcTurnBorder0; property: "visible"; value: SGame.selfTurn }
    Binding { target: root.mcTurnBorder1; property: "x"; value: 408 }
    Binding { target: root.mcTurnBorder1; property: "y"; value: 44 }
    Binding {
        target: root.mcTurnBorder1
        property: "visible"
        value: SGame.turnPosition !== SGame.NOBODY && SGame.turnPosition === SGame.opponentPosition
    }
}
