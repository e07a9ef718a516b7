import QtQuick
import Tidewarden

// The leave dialog's picture: a white flag of surrender over a wave.
MovieClip {
    implicitWidth: 80
    implicitHeight: 80

    ArtSvg { picture: "icon_loose" }
}
