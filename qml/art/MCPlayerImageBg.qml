import QtQuick
import Tidewarden

// The plate round a player's picture: a navy board with a rope edge and brass rivets.
MovieClip {
    implicitWidth: 68
    implicitHeight: 68

    ArtSvg { picture: "game_player_frame" }
}
