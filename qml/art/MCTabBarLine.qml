import QtQuick
import Tidewarden

// The line under the tops panel's tabs: a gold rule with a dark edge. It stretches.
MovieClip {
    implicitWidth: 730
    implicitHeight: 4

    Rectangle { anchors.fill: parent; color: "#F7AE2D" }
    Rectangle { width: parent.width; height: 1; anchors.bottom: parent.bottom; color: "#123A56" }
}
