import QtQuick
import Tidewarden

// The thumb of a scroll bar: a light-blue bar with three grip lines. It stretches.
MovieClip {
    implicitWidth: 12
    implicitHeight: 48

    KitBarFace {
        width: 12
        height: 48
        leftColor: "#8EDBFF"
        rightColor: "#2C9AD8"
        grip: true
    }
}
