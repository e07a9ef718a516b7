import QtQuick
import Tidewarden

// The lottery's target at sea; from frame 2 on the shot falls into the water to the left of the steamer.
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
        hit: false
        splashX: 112
    }
}
