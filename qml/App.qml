import QtQuick
import Tidewarden

Window {
    id: window
    visible: true
    title: TidewardenProfile.gameName
    color: "#68C8E5"

    ApplicationSkin {
        anchors.fill: parent

        // The main group, built under the progress screen once that is on show, a part in each
        // frame. Named by its file, so that its views are not loaded with this one. Not drawn
        // while the progress screen covers it.
        Loader {
            x: SGlobal.x
            y: SGlobal.y
            scale: SGlobal.scale
            transformOrigin: Item.TopLeft
            active: Tidewarden.progressScreenShown
            asynchronous: true
            visible: status === Loader.Ready && !Tidewarden.preloader.shown
            source: "GroupMain.qml"
            onLoaded: Tidewarden.screensBuilt()
        }
    }

    CustomPreloader {
        anchors.fill: parent
        controller: Tidewarden.preloader
    }

    PopUpLayer { anchors.fill: parent }
}
