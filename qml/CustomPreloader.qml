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
        id: artLoader
        active: preloader.visible
        sourceComponent: artComponent
    }
    Component {
        id: artComponent
        CustomPreloaderArt {}
    }
    Binding {
        target: artLoader.item
        property: "controller"
        value: preloader.controller
        when: artLoader.item !== null
    }
}
