import QtQuick
import Tidewarden

// A tab not chosen: a sea-blue tab. Its face stretches.
MovieClip {
    implicitWidth: 120
    implicitHeight: 38

    KitTabFace {
        width: 120
        height: 38
        topColor: "#43A9E2"
        bottomColor: "#1B6DA6"
    }
}
