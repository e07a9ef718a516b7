import QtQuick
import Tidewarden

// The lottery's target at sea; from frame 2 on the shot strikes the steamer: a burst, then fire and smoke while it lists and settles.
MovieClip {
    id: root
    implicitWidth: 440
    implicitHeight: 180
    totalFrames: 30
    autoPlay: false
    looping: false

    LotteryScene {
        anchors.fill: parent
        step: root.currentFrame - 1
        hit: true
        splashX: 0
    }
}
