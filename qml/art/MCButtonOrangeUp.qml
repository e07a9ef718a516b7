import QtQuick
import Tidewarden

// The orange label button: a rounded orange face with a gloss. Its face stretches.
MovieClip {
    implicitWidth: 120
    implicitHeight: 40

    KitButtonFace {
        width: 120
        height: 40
        topColor: "#FFC15E"
        bottomColor: "#F57C00"
    }
}
