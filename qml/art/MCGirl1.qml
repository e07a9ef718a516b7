import QtQuick
import Tidewarden

// The gunner of the crew, with a cannonball.
MovieClip {
    implicitWidth: 190
    implicitHeight: 304

    ArtSvg { picture: "crew_gunner" }
}
