import QtQuick
import Tidewarden

// The avatar backdrop: a gold frame round a sea-blue square with a sailor's head and shoulders.
MovieClip {
    implicitWidth: 64
    implicitHeight: 64

    ArtSvg { picture: "kit_avatar_backdrop" }
}
