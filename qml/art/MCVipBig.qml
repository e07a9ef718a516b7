import QtQuick
import Tidewarden

// The VIP picture of the lobby's top bar: the crown over the VIP ribbon.
MovieClip {
    implicitWidth: 80
    implicitHeight: 70

    ArtSvg { picture: "icon_vip_big" }
}
