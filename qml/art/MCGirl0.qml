import QtQuick
import Tidewarden

// The captain of the crew, with her spyglass.
MovieClip {
    implicitWidth: 190
    implicitHeight: 304

    ArtSvg { picture: "crew_captain" }
}
