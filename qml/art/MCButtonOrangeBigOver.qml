import QtQuick
import Tidewarden

// The big orange label button under the pointer. Its face stretches.
MovieClip {
    implicitWidth: 180
    implicitHeight: 56

    KitButtonFace {
        width: 180
        height: 56
        topColor: "#FFD68A"
        bottomColor: "#FF9A1F"
        corner: 14
        outline: 3
        rim: 4
        glossOpacity: 0.5
    }
}
