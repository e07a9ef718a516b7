import QtQuick
import Tidewarden

// The chips of a quest's prize: a gold chip.
MovieClip {
    implicitWidth: 60
    implicitHeight: 60

    ArtSvg { picture: "icon_chip" }
}
