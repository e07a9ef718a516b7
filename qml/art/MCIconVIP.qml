import QtQuick
import Tidewarden

// The VIP icon: a gold crown over a red band that reads VIP.
MovieClip {
    implicitWidth: 80
    implicitHeight: 80

    ArtSvg { picture: "icon_vip" }
}
