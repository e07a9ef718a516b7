import QtQuick
import Tidewarden

// The aiming cross of a touch screen over the board; the cross itself is the child "mcCross",
// placed at the corner of the aimed cell, and it pulses gently.
MovieClip {
    implicitWidth: 355
    implicitHeight: 295

    MovieClip {
        id: mcCross
        objectName: "mcCross"
        implicitWidth: 35.5
        implicitHeight: 29.5
        totalFrames: 16
        autoPlay: false

        ArtSvg {
            picture: "battle_cross"
            opacity: 0.8 + 0.2 * Math.cos((mcCross.currentFrame - 1) / mcCross.totalFrames * 2 * Math.PI)
        }
    }
}
