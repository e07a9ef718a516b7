import QtQuick
import Tidewarden

// The chips icon: two stacks of chips.
MovieClip {
    implicitWidth: 80
    implicitHeight: 80

    ArtSvg { picture: "icon_money" }
}
