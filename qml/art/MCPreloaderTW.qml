import QtQuick
import Tidewarden

// The start-up screen: the sea with rolling waves, the title, and a progress bar that follows the
// percentage shown in the text field "text".
MovieClip {
    id: root
    implicitWidth: 730
    implicitHeight: 537
    totalFrames: 30
    frameRate: 15

    ArtBackdrop { id: backdrop; picture: "preloader_background" }
    Item {
        x: backdrop.x
        y: 300
        width: backdrop.width
        height: backdrop.y + backdrop.height - y
        clip: true

        // The strip repeats every 120 units: one period per loop of the clip.
        ArtSvg {
            picture: "waves_strip_wide"
            anchors.fill: undefined
            x: -120 * (root.currentFrame - 1) / root.totalFrames
            width: 1560
            height: 240
        }
    }
    ArtSvg {
        picture: "logo"
        anchors.fill: undefined
        x: 135
        y: 60
        width: 460
        height: 150
    }
    Rectangle {
        id: track
        x: 165
        y: 404
        width: 400
        height: 36
        radius: 18
        color: "#99FFFFFF"
        border.color: "#123A56"
        border.width: 4
    }
    Rectangle {
        x: track.x + 6
        y: track.y + 6
        height: track.height - 12
        radius: height / 2
        width: height + (track.width - 12 - height) * Math.min(1, Math.max(0, (parseInt(percent.text) || 0) / 100))
        gradient: Gradient {
            GradientStop { position: 0; color: "#FFE89A" }
            GradientStop { position: 1; color: "#E08A1E" }
        }
    }
    Text {
        id: percent
        objectName: "text"
        x: track.x
        y: track.y - 44
        width: track.width
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        text: "0%"
        color: "white"
        style: Text.Outline
        styleColor: "#123A56"
        font.pixelSize: 30
        font.bold: true
    }
}
