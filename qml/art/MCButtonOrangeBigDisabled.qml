import QtQuick
import Tidewarden

// The big orange label button disabled. Its face stretches.
MovieClip {
    implicitWidth: 180
    implicitHeight: 56

    KitButtonFace {
        width: 180
        height: 56
        topColor: "#E6D3BE"
        bottomColor: "#BFA386"
        corner: 14
        outline: 3
        rim: 4
        glossOpacity: 0.25
    }
}
