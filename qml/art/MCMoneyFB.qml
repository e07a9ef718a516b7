import QtQuick
import Tidewarden

// The real-money sign: a green coin with a dollar sign.
MovieClip {
    implicitWidth: 24
    implicitHeight: 24

    ArtSvg { picture: "icon_currency" }
}
