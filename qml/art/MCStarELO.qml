import QtQuick
import Tidewarden

// The ELO star: a gold star.
MovieClip {
    implicitWidth: 40
    implicitHeight: 40

    ArtSvg { picture: "lobby_star_elo" }
}
