import QtQuick
import Tidewarden

// The green toggle disabled: a pale see-through face that greys what lies beneath. Its face stretches.
MovieClip {
    implicitWidth: 120
    implicitHeight: 40

    KitButtonFace {
        width: 120
        height: 40
        topColor: "#D4DBCC"
        bottomColor: "#A3AE98"
        bodyOpacity: 0.75
        glossOpacity: 0.2
    }
}
