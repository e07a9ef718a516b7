import QtQuick
import Tidewarden

// The start-up progress screen, centred on the screen over everything else until start-up is done.
Item {
    id: preloader
    property QtObject controller

    visible: controller ? controller.artCreated && !controller.done : false

    Rectangle {
        anchors.fill: parent
        color: "#0B4F74"
    }
    ArtClip {
        id: art
        className: "MCPreloaderTW"
        x: preloader.controller ? preloader.controller.artX : 0
        y: preloader.controller ? preloader.controller.artY : 0
        scale: preloader.controller ? preloader.controller.artScale : 1
        transformOrigin: Item.TopLeft
    }
    Binding {
        target: art.movieClip ? art.movieClip.getChildByName("text") : null
        property: "text"
        value: preloader.controller ? preloader.controller.text : "0%"
    }
}
