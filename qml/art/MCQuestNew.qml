import QtQuick
import Tidewarden

// A new quest: a scroll with a red seal and a star.
MovieClip {
    implicitWidth: 80
    implicitHeight: 80

    ArtSvg { picture: "icon_quest_new" }
}
