import QtQuick
import Tidewarden

// A chat smiley: smiling over a cup of coffee.
MovieClip {
    implicitWidth: 40
    implicitHeight: 40

    ArtSvg { picture: "smile_coffee" }
}
