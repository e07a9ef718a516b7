import QtQuick
import Tidewarden

// The VIP time of a quest's prize: the jewelled crown over its ribbon.
MovieClip {
    implicitWidth: 160
    implicitHeight: 140

    ArtSvg { picture: "icon_vip_big" }
}
