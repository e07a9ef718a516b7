import QtQuick
import Tidewarden

// The big green label button. Its face stretches.
MovieClip {
    implicitWidth: 180
    implicitHeight: 56

    KitButtonFace {
        width: 180
        height: 56
        topColor: "#8BE07D"
        bottomColor: "#2E9E3A"
        corner: 14
        outline: 3
        rim: 4
    }
}
