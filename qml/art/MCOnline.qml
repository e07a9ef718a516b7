import QtQuick
import Tidewarden

// The on-line marker: a green dot with a light rim.
MovieClip {
    implicitWidth: 14
    implicitHeight: 14

    Rectangle { anchors.fill: parent; radius: width / 2; color: "#43B047"; border.color: "#FFFFFF"; border.width: 2 }
}
