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
    // The boats come in from beyond the screen's edges, which nothing outside shows.
    clip: true

    readonly property real lap: (currentFrame - 1) / totalFrames

    ArtSvg {
        anchors.fill: undefined
        picture: "game_far_sailboat"
        width: 60
        height: 56
        x: -60 + clip.lap * 850
        y: 430
        opacity: 0.85
    }
    ArtSvg {
        anchors.fill: undefined
        picture: "game_far_steamer"
        mirror: true
        width: 56
        height: 44
        x: 790 - ((clip.lap + 0.5) % 1) * 850
        y: 478
        opacity: 0.85
    }
}
