import QtQuick
import Tidewarden

// A green check mark.
MovieClip {
    implicitWidth: 64
    implicitHeight: 64

    ArtSvg { picture: "icon_check" }
}
