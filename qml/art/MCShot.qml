pragma ComponentBehavior: Bound
import QtQuick
import Tidewarden

// A miss: a column of water shoots up and falls back in drops, the rings spread, and the ringed
// mark of the miss stays. The water line is the picture's middle.
MovieClip {
    id: root
    implicitWidth: 40
    implicitHeight: 80
    totalFrames: 10
    looping: false

    readonly property int step: currentFrame - 1
    readonly property var column: [0.35, 0.75, 1.0, 0.95, 0.7, 0.45, 0.2, 0, 0, 0]

    ArtSvg {
        anchors.fill: undefined
        picture: "battle_ripple"
        visible: root.step >= 1 && root.step < 9
        width: 40 * (0.4 + root.step * 0.1)
        height: 16 * (0.4 + root.step * 0.1)
        drawnWidth: 48
        drawnHeight: 19.2
        x: 20 - width / 2
        y: 40 - height / 2
        opacity: 1 - root.step / 10
    }
    ArtSvg {
        anchors.fill: undefined
        picture: "battle_miss"
        opacity: Math.max(0, (root.step - 4) / 5)
        width: 26
        height: 18
        x: 7
        y: 31
    }
    ArtSvg {
        anchors.fill: undefined
        picture: "battle_splash"
        visible: root.column[root.step] > 0
        width: 24 * (0.7 + 0.3 * root.column[root.step])
        height: 46 * root.column[root.step]
        drawnWidth: 24
        drawnHeight: 46
        x: 20 - width / 2
        y: 42 - height
    }
    // The drops thrown up by the column, one each side twice; plain items rather than a repeater,
    // which costs a shot's marker more to make than all its drawings.
    component Droplet: ArtSvg {
        property int step
        property real side
        property real rise
        readonly property real t: (step - 2) / 6
        anchors.fill: undefined
        picture: "battle_droplet"
        visible: t > 0 && t < 1
        width: 7
        height: 8.4
        x: 20 + side * 16 * t - width / 2
        y: 38 - rise * 34 * t * (1.6 - t) - height / 2
    }
    Droplet { step: root.step; side: -1; rise: 0.9 }
    Droplet { step: root.step; side: 1; rise: 1.0 }
    Droplet { step: root.step; side: -0.5; rise: 1.3 }
    Droplet { step: root.step; side: 0.6; rise: 1.2 }
}
