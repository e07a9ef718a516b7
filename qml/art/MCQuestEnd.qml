import QtQuick
import Tidewarden

// A quest whose time is over: an hourglass run out.
MovieClip {
    implicitWidth: 80
    implicitHeight: 80

    ArtSvg { picture: "icon_quest_end" }
}
