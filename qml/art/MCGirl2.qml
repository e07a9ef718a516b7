import QtQuick
import Tidewarden

// The navigator of the crew, with her compass.
MovieClip {
    implicitWidth: 190
    implicitHeight: 304

    ArtSvg { picture: "crew_navigator" }
}
