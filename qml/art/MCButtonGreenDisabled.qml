import QtQuick
import Tidewarden

// The green label button disabled: a faded sage face. Its face stretches.
MovieClip {
    implicitWidth: 120
    implicitHeight: 40

    KitButtonFace {
        width: 120
        height: 40
        topColor: "#CAD6BE"
        bottomColor: "#95A887"
        glossOpacity: 0.25
    }
}
