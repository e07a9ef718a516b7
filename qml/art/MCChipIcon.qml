import QtQuick
import Tidewarden

// One chip, seen from above, with an anchor in its middle.
MovieClip {
    implicitWidth: 60
    implicitHeight: 60

    ArtSvg { picture: "icon_chip" }
}
