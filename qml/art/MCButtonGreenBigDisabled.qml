import QtQuick
import Tidewarden

// The big green label button disabled. Its face stretches.
MovieClip {
    implicitWidth: 180
    implicitHeight: 56

    KitButtonFace {
        width: 180
        height: 56
        topColor: "#CAD6BE"
        bottomColor: "#95A887"
        corner: 14
        outline: 3
        rim: 4
        glossOpacity: 0.25
    }
}
