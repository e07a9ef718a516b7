import QtQuick
import Tidewarden

// The lobby's backdrop: a harbour with a lighthouse, boats and a pier. It carries the logo in the
// holder "mcLogo", which the lobby drops into place.
MovieClip {
    implicitWidth: 730
    implicitHeight: 537

    ArtBackdrop { picture: "lobby_background" }
    MovieClip {
        objectName: "mcLogo"
        x: 135
        y: 100
        implicitWidth: 460
        implicitHeight: 150

        MCLogoVorn {}
    }
}
