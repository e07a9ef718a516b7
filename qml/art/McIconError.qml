import QtQuick
import Tidewarden

// The error sign: an amber warning triangle with an exclamation mark.
MovieClip {
    implicitWidth: 80
    implicitHeight: 80

    ArtSvg { picture: "icon_error" }
}
