import QtQuick
import Tidewarden

// The green label button: a rounded green face with a gloss. Its face stretches.
MovieClip {
    implicitWidth: 120
    implicitHeight: 40

    KitButtonFace {
        width: 120
        height: 40
        topColor: "#8BE07D"
        bottomColor: "#2E9E3A"
    }
}
