import QtQuick
import Tidewarden

// The green toggle on: the face pressed in, darker on top. Its face stretches.
MovieClip {
    implicitWidth: 120
    implicitHeight: 40

    KitButtonFace {
        width: 120
        height: 40
        topColor: "#6FCF68"
        bottomColor: "#237A2C"
        sunken: true
    }
}
