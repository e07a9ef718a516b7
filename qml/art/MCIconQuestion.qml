import QtQuick
import Tidewarden

// The question of a confirmation: a white question mark on a sea-blue disc.
MovieClip {
    implicitWidth: 80
    implicitHeight: 80

    ArtSvg { picture: "lobby_icon_question" }
}
