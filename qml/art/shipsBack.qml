import QtQuick
import Tidewarden

// The background animation of the game screen: a sailing boat and a steamer far off, crossing
// the sea below the boards in opposite directions, one loop every 40 seconds. Its owner plays it.
MovieClip {
    id: clip
    implicitWidth: 730
    implicitHeight: 537
    totalFrames: 480
    frameRate: 12
    autoPlay: false
    readonly property real lap: (currentFrame - 1) / totalFrames

    // The boats come in from beyond the edges of the backdrop's bleed, which nothing outside shows.
    Item {
        id: sea
        x: -320
        width: 730 + 2 * 320
        height: 537
        clip: true

        ArtSvg {
            anchors.fill: undefined
            picture: "game_far_sailboat"
            width: 60
            height: 56
            x: -60 + clip.lap * (sea.width + 120)
            y: 430
            opacity: 0.85
        }
        ArtSvg {
            anchors.fill: undefined
            picture: "game_far_steamer"
            mirror: true
            width: 56
            height: 44
            x: sea.width + 60 - ((clip.lap + 0.5) % 1) * (sea.width + 120)
            y: 478
            opacity: 0.85
        }
    }
}
