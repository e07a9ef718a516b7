import QtQuick
import Tidewarden

// The short splash of a cell marked without a shot: a ripple spreads and the ringed mark stays.
MovieClip {
    id: root
    implicitWidth: 40
    implicitHeight: 80
    totalFrames: 10
    looping: false

    readonly property int step: currentFrame - 1

    ArtSvg {
        anchors.fill: undefined
        picture: "battle_ripple"
        visible: root.step < 9
        width: 40 * (0.3 + root.step * 0.08)
        height: 16 * (0.3 + root.step * 0.08)
        drawnWidth: 37.6
        drawnHeight: 15.04
        x: 20 - width / 2
        y: 40 - height / 2
        opacity: 1 - root.step / 9
    }
    ArtSvg {
        anchors.fill: undefined
        picture: "battle_miss"
        opacity: Math.min(1, (root.step + 1) / 6)
        width: 26
        height: 18
        x: 7
        y: 31
    }
    ArtSvg {
        anchors.fill: undefined
        picture: "battle_droplet"
        visible: root.step < 5
        width: 7
        height: 8.4
        x: 20 - width / 2
        y: 36 - [4, 9, 11, 9, 4][Math.min(root.step, 4)] - height / 2
    }
}
