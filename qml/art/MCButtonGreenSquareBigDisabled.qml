import QtQuick
import Tidewarden

// The big square green button disabled. Its face stretches.
MovieClip {
    implicitWidth: 72
    implicitHeight: 72

    KitButtonFace {
        width: 72
        height: 72
        topColor: "#CAD6BE"
        bottomColor: "#95A887"
        corner: 12
        outline: 3
        rim: 5
        glossOpacity: 0.25
    }
}
