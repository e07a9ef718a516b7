import QtQuick
import Tidewarden

// The new-table mark: a crate with a green plus.
MovieClip {
    implicitWidth: 60
    implicitHeight: 60

    ArtSvg { picture: "lobby_item_table_cube" }
}
