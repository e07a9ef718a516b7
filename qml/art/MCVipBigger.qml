import QtQuick
import Tidewarden

// The big VIP picture: a jewelled crown over a red VIP ribbon.
MovieClip {
    implicitWidth: 160
    implicitHeight: 140

    ArtSvg { picture: "icon_vip_big" }
}
