import QtQuick
import Tidewarden

// A tab not chosen, under the pointer or pressed: a lighter blue. Its face stretches.
MovieClip {
    implicitWidth: 120
    implicitHeight: 38

    KitTabFace {
        width: 120
        height: 38
        topColor: "#6CC3F0"
        bottomColor: "#2684C0"
        glossOpacity: 0.45
    }
}
