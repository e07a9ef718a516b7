import QtQuick
import Tidewarden

// The "new" badge: a red burst with the word NEW.
MovieClip {
    implicitWidth: 60
    implicitHeight: 52

    ArtSvg { picture: "lobby_new_badge" }
}
