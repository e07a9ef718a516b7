import QtQuick
import Tidewarden

// One drop thrown up by the lottery's splash: it flies out from its origin and falls back along a
// curve while progress runs from 0 to 1.
ArtSvg {
    id: droplet
    property real progress: 0
    property real originX: 0
    property real originY: 0
    // How far it flies sideways (below 0: to the left) and how high it rises, at its turn.
    property real side: 0
    property real lift: 1

    anchors.fill: undefined
    picture: "battle_droplet"
    visible: droplet.progress > 0 && droplet.progress < 1
    width: 10
    height: 12
    x: droplet.originX + droplet.side * 34 * droplet.progress - droplet.width / 2
    y: droplet.originY - droplet.lift * 80 * droplet.progress * (1.6 - droplet.progress) - droplet.height / 2
}
