import QtQuick
import Tidewarden

// A table of the rooms list: a round wooden table with a sea-blue cloth and an anchor.
MovieClip {
    implicitWidth: 80
    implicitHeight: 60

    ArtSvg { picture: "lobby_item_table" }
}
