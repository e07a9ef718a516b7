import QtQuick
import Tidewarden

// The game screen's backdrop: the open sea under both boards.
MovieClip {
    implicitWidth: 730
    implicitHeight: 537

    ArtBackdrop { picture: "game_background" }
}
