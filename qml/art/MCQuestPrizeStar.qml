import QtQuick
import Tidewarden

// The star beside a quest's prize.
MovieClip {
    implicitWidth: 48
    implicitHeight: 48

    ArtSvg { picture: "lobby_star_elo" }
}
