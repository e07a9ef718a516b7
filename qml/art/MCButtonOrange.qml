import QtQuick
import Tidewarden

// An orange plate: the face of the orange buttons, as a backdrop of a row. Its face stretches.
MovieClip {
    implicitWidth: 120
    implicitHeight: 40

    KitButtonFace {
        anchors.fill: parent
        topColor: "#FFC15E"
        bottomColor: "#F57C00"
    }
}
