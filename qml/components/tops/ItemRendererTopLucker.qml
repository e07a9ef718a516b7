import QtQuick
import Tidewarden

// A player of a luckers' top: the cell of a player, its score the chips it won.
ItemRendererTop {
    scoreText: item ? "+" + SLocals.shortNumber(item.money, true) : ""
}
