import QtQuick
import Tidewarden

// The yellow spacer of the lobby menu: a gold rope with a knot in the middle.
MovieClip {
    implicitWidth: 180
    implicitHeight: 12

    Rectangle {
        y: 4
        width: 180
        height: 4
        radius: 2
        color: "#FFC530"
        border.color: "#E08A1E"
        border.width: 1
    }
    Rectangle {
        x: 84
        width: 12
        height: 12
        radius: 6
        color: "#FFE89A"
        border.color: "#E08A1E"
        border.width: 2
    }
}
