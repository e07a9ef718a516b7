import QtQuick
import Tidewarden

// The big square green button under the pointer or pressed. Its face stretches.
MovieClip {
    implicitWidth: 72
    implicitHeight: 72

    KitButtonFace {
        width: 72
        height: 72
        topColor: "#B0EEA5"
        bottomColor: "#45B950"
        corner: 12
        outline: 3
        rim: 5
        glossOpacity: 0.5
    }
}
