import QtQuick
import Tidewarden

// The chosen tab: a gold tab. Its face stretches.
MovieClip {
    implicitWidth: 120
    implicitHeight: 38

    KitTabFace {
        width: 120
        height: 38
        topColor: "#FFD36B"
        bottomColor: "#F29A0E"
    }
}
