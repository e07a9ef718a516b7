import QtQuick
import Tidewarden

// The green label button under the pointer or pressed: a lighter green. Its face stretches.
MovieClip {
    implicitWidth: 120
    implicitHeight: 40

    KitButtonFace {
        width: 120
        height: 40
        topColor: "#B0EEA5"
        bottomColor: "#45B950"
        glossOpacity: 0.5
    }
}
