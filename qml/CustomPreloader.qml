import QtQuick
import Tidewarden

// The start-up progress screen, centred on the screen over everything else until start-up is done.
// Its art exists only while it is shown, so its animation stops with it, and it appears once its
// drawings are ready.
Item {
    id: preloader
    property CustomPreloaderBase controller

    visible: preloader.controller ? preloader.controller.shown : false

    Rectangle {
        anchors.fill: parent
        color: "#0B4F74"
    }
    Loader {
        active: preloader.visible
        sourceComponent: Item {
            ArtClip {
                id: art
                className: "MCPreloaderTW"
                visible: art.movieClip ? !art.movieClip.picturesLoading : false
                x: preloader.controller.artX
                y: preloader.controller.artY
                scale: preloader.controller.artScale
                transformOrigin: Item.TopLeft
            }
            Binding {
                target: art.movieClip ? art.movieClip.getChildByName("text") : null
                property: "text"
                value: preloader.controller.text
            }
        }
    }
}
