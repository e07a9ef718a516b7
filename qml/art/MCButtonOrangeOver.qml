import QtQuick
import Tidewarden

// The orange label button under the pointer: a lighter orange. Its face stretches.
MovieClip {
    implicitWidth: 120
    implicitHeight: 40

    KitButtonFace {
        width: 120
        height: 40
        topColor: "#FFD68A"
        bottomColor: "#FF9A1F"
        glossOpacity: 0.5
    }
}
