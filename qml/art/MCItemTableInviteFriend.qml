import QtQuick
import Tidewarden

// The invitation row's table, with a sealed letter on it.
MovieClip {
    implicitWidth: 80
    implicitHeight: 60

    ArtSvg { picture: "lobby_item_table_invite" }
}
