import QtQuick
import Tidewarden

// A chat smiley: smiling over a mug of beer.
MovieClip {
    implicitWidth: 40
    implicitHeight: 40

    ArtSvg { picture: "smile_beer" }
}
