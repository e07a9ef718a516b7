import QtQuick
import QtQuick.Window
import Tidewarden

// The bar of a turn clock: a gold-rimmed trough with an hourglass, and in its channel the clip
// "mcProgress", whose frame f of 500 fills f / 500 of the channel: green, then gold below half,
// red below a quarter. The fill ends on a whole screen pixel: a full turn sweeps its 500 frames
// over fewer pixels than that, and a frame that moves no pixel draws nothing new.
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
        readonly property int channelPixels: Math.max(1, Math.round(200 * SGlobal.scale * Screen.devicePixelRatio))
        // 2 green, 1 gold, 0 red. The colours follow this rather than the frame: a gradient stop
        // redraws whenever its colour is set, even to the colour it has.
        readonly property int tier: part > 0.5 ? 2 : part > 0.25 ? 1 : 0

        Rectangle {
            width: Math.round(progress.part * progress.channelPixels) / progress.channelPixels * 200
            height: 14
            radius: Math.min(7, width / 2)
            gradient: Gradient {
                GradientStop { position: 0; color: ["#FF8A7A", "#FFE89A", "#8BE08E"][progress.tier] }
                GradientStop { position: 1; color: ["#A61D1D", "#E08A1E", "#2A7D2E"][progress.tier] }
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
