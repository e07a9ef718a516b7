import QtQuick
import Tidewarden

// The groove of a scroll bar: a deep-blue bar with round ends. It stretches.
MovieClip {
    implicitWidth: 12
    implicitHeight: 120

    KitBarFace {
        width: 12
        height: 120
        leftColor: "#0B4F74"
        rightColor: "#1E6E9C"
        edge: "#0A3550"
    }
}
