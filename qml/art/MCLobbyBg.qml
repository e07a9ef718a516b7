import QtQuick
import Tidewarden

// The framework's default lobby backdrop: open sea under a bright sky, with a compass rose in the
// logo holder "mcLogo". A game's profile usually puts its own backdrop and logo in its place.
MovieClip {
    implicitWidth: 730
    implicitHeight: 537

    Rectangle {
        width: 730
        height: 537
        gradient: Gradient {
            GradientStop { position: 0; color: "#8FDDF7" }
            GradientStop { position: 0.55; color: "#4FC3F7" }
            GradientStop { position: 0.56; color: "#1E88C7" }
            GradientStop { position: 1; color: "#0B4F74" }
        }
    }
    ArtSvg {
        anchors.fill: undefined
        y: 297
        width: 730
        height: 240
        picture: "waves_strip"
    }
    MovieClip {
        objectName: "mcLogo"
        x: 275
        y: 100
        implicitWidth: 180
        implicitHeight: 140

        ArtSvg { picture: "lobby_compass_emblem" }
    }
}
