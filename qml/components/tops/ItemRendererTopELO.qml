import QtQuick
import Tidewarden

// A player of the ELO top: the cell of a player, its score read as a rating.
ItemRendererTop {
    scoreText: item ? Math.round(item.money) + " ELO" : ""
}
