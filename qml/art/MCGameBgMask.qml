import QtQuick
import Tidewarden

// What stands in front of the far boats: the plates of the top bar and of the two players' panels
// with the count-down's plate between them, and the islet in the lower right corner.
MovieClip {
    implicitWidth: 730
    implicitHeight: 537

    component Plate: Rectangle {
        radius: 14
        color: "#B30B3F63"
        border.color: "#B3E5FC"
        border.width: 2
    }

    Plate { x: 6; y: 4; width: 718; height: 40 }
    Plate { x: 6; y: 48; width: 312; height: 68 }
    Plate { x: 322; y: 48; width: 86; height: 68 }
    Plate { x: 412; y: 48; width: 312; height: 68 }
    ArtSvg {
        anchors.fill: undefined
        picture: "game_islet"
        x: 598
        y: 438
        width: 140
        height: 90
    }
}
