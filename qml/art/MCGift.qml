import QtQuick
import Tidewarden

// A red gift box with a gold ribbon.
MovieClip {
    implicitWidth: 64
    implicitHeight: 64

    ArtSvg { picture: "shop_gift" }
}
