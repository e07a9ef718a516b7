import QtQuick
import Tidewarden

// The chosen tab under the pointer, pressed or disabled: a lighter gold. Its face stretches.
MovieClip {
    implicitWidth: 120
    implicitHeight: 38

    KitTabFace {
        width: 120
        height: 38
        topColor: "#FFE49A"
        bottomColor: "#F7AE2D"
        glossOpacity: 0.5
    }
}
