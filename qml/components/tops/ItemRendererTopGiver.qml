import QtQuick
import Tidewarden

// A player of the givers' or recipients' top: the cell of a player, its score counted in gifts.
ItemRendererTop {
    scoreText: item ? "× " + Math.round(item.money) : ""
}
