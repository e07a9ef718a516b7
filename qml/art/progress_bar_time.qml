import QtQuick
import Tidewarden

// The bar of a turn clock: a gold-rimmed trough with an hourglass, and in its channel the clip
// "mcProgress", whose frame f of 500 fills f / 500 of the channel: green, then gold below half,
// red below a quarter.
MovieClip {
    implicitWidth: 230
    implicitHeight: 22

    ArtSvg { picture: "game_timer_trough" }

    MovieClip {
        id: progress
        objectName: "mcProgress"
        x: 26
        y: 4
        implicitWidth: 200
        implicitHeight: 14
        totalFrames: 500
        autoPlay: false

        readonly property real part: currentFrame / totalFrames

        Rectangle {
            width: 200 * progress.part
            height: 14
            radius: Math.min(7, width / 2)
            gradient: Gradient {
                GradientStop { position: 0; color: progress.part > 0.5 ? "#8BE08E" : progress.part > 0.25 ? "#FFE89A" : "#FF8A7A" }
                GradientStop { position: 1; color: progress.part > 0.5 ? "#2A7D2E" : progress.part > 0.25 ? "#E08A1E" : "#A61D1D" }
            }
            Rectangle {
                x: 4
                y: 2
                width: Math.max(0, parent.width - 8)
                height: 3
                radius: 1.5
                color: "#80FFFFFF"
            }
        }
    }
}
