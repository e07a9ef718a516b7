import QtQuick
import Tidewarden

// Waiting for the connection: a ship's wheel that turns, one eighth of a turn per loop.
MovieClip {
    id: root
    implicitWidth: 120
    implicitHeight: 120
    totalFrames: 12

    ArtSvg {
        picture: "wheel"
        rotation: 45 * (root.currentFrame - 1) / root.totalFrames
    }
}
