import QtQuick
import Tidewarden

// The green toggle under the pointer: a light see-through face that brightens what lies beneath. Its face stretches.
MovieClip {
    implicitWidth: 120
    implicitHeight: 40

    KitButtonFace {
        width: 120
        height: 40
        topColor: "#D2F7C9"
        bottomColor: "#7FD67F"
        bodyOpacity: 0.6
        glossOpacity: 0.55
    }
}
