import QtQuick
import Tidewarden

// A plate without a title bar: deep blue with a gold rim, for a one-line offer.
MovieClip {
    implicitWidth: 480
    implicitHeight: 46

    ArtSvg { picture: "result_banner_plate" }
}
