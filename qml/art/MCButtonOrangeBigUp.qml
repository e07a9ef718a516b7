import QtQuick
import Tidewarden

// The big orange label button: a wider orange face with a thicker outline. Its face stretches.
MovieClip {
    implicitWidth: 180
    implicitHeight: 56

    KitButtonFace {
        width: 180
        height: 56
        topColor: "#FFC15E"
        bottomColor: "#F57C00"
        corner: 14
        outline: 3
        rim: 4
    }
}
