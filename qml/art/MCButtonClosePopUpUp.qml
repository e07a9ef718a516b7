import QtQuick
import Tidewarden

// The close button of pop-ups: a red round button with a white cross.
MovieClip {
    implicitWidth: 36
    implicitHeight: 36

    ArtSvg { picture: "kit_close_up" }
}
