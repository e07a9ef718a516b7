import QtQuick
import Tidewarden

// The orange label button disabled: a faded sand face. Its face stretches.
MovieClip {
    implicitWidth: 120
    implicitHeight: 40

    KitButtonFace {
        width: 120
        height: 40
        topColor: "#E6D3BE"
        bottomColor: "#BFA386"
        glossOpacity: 0.25
    }
}
