import QtQuick
import Tidewarden

// The big square green button. Its face stretches.
MovieClip {
    implicitWidth: 72
    implicitHeight: 72

    KitButtonFace {
        width: 72
        height: 72
        topColor: "#8BE07D"
        bottomColor: "#2E9E3A"
        corner: 12
        outline: 3
        rim: 5
    }
}
