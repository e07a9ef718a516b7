import QtQuick
import Tidewarden

// The framework's default menu backdrop: a deep-blue plate with a light rim. Its face stretches.
MovieClip {
    implicitWidth: 220
    implicitHeight: 320

    Rectangle {
        width: 220
        height: 320
        radius: 18
        color: "#CC0B4F74"
        border.color: "#B3E5FC"
        border.width: 3
    }
}
