import QtQuick
import Tidewarden

// The VIP marker: a small gold plate with the letters VIP in red.
MovieClip {
    implicitWidth: 38
    implicitHeight: 20

    ArtSvg { picture: "kit_vip" }
}
