import QtQuick
import Tidewarden

// The lobby menu's backdrop: a blue panel with a rope border.
MovieClip {
    implicitWidth: 220
    implicitHeight: 320

    ArtSvg { picture: "menu_background" }
}
