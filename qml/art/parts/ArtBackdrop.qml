import QtQuick
import Tidewarden

// A backdrop drawing that reaches past its clip's 730 x 537 design area on every side (the
// bleed drawn by the picture scripts), so that a window wider or taller than the design area
// shows the scene up to its edges instead of bands of flat colour.
ArtSvg {
    objectName: "backdrop"
    readonly property int bleedX: 320
    readonly property int bleedY: 48

    anchors.fill: undefined
    x: -bleedX
    y: -bleedY
    width: 730 + 2 * bleedX
    height: 537 + 2 * bleedY
}
