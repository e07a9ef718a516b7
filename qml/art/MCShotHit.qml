import QtQuick
import Tidewarden

// A hit: a burst of fire and sparks, then the fire that keeps burning on the cell. The cell's
// centre is the picture's middle.
MovieClip {
    id: root
    implicitWidth: 40
    implicitHeight: 60
    totalFrames: 16

    readonly property int step: currentFrame - 1
    readonly property var flicker: [1.0, 1.06, 0.96, 1.04, 0.98, 1.05, 0.97, 1.0]

    Rectangle {
        width: 22
        height: 9
        radius: 4.5
        x: 9
        y: 28
        color: "#2A2624"
        opacity: 0.45
    }
    ArtSvg {
        anchors.fill: undefined
        picture: "battle_smoke"
        visible: root.step >= 4
        readonly property real t: ((root.step - 4) % 12) / 12
        width: 20 + 8 * t
        height: 15 + 6 * t
        drawnWidth: 28
        drawnHeight: 21
        x: 22 - width / 2
        y: 8 - 8 * t - height / 2
        opacity: 0.75 * (1 - t)
    }
    ArtSvg {
        anchors.fill: undefined
        picture: "battle_flame"
        visible: root.step >= 2
        readonly property real grow: Math.min(1, (root.step - 1) / 5) * root.flicker[root.step % 8]
        width: 24 * grow
        height: 32 * grow
        drawnWidth: 25.44
        drawnHeight: 33.92
        x: 20 - width / 2
        y: 33 - height
    }
    ArtSvg {
        anchors.fill: undefined
        picture: "battle_burst"
        visible: root.step < 6
        width: 40 * (0.45 + root.step * 0.22)
        height: width
        drawnWidth: 62
        drawnHeight: 62
        x: 20 - width / 2
        y: 28 - height / 2
        opacity: 1 - root.step / 6
    }
}
