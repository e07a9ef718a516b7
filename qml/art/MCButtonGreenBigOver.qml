import QtQuick
import Tidewarden

// The big green label button under the pointer. Its face stretches.
MovieClip {
    implicitWidth: 180
    implicitHeight: 56

    KitButtonFace {
        width: 180
        height: 56
        topColor: "#B0EEA5"
        bottomColor: "#45B950"
        corner: 14
        outline: 3
        rim: 4
        glossOpacity: 0.5
    }
}
