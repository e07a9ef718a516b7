import QtQuick
import Tidewarden

Window {
    id: window
    visible: true
    title: Tidewarden.gameName
    color: "#68C8E5"

    ApplicationSkin {
        anchors.fill: parent

        GroupMain {
            controller: Tidewarden.groupMain
            x: SGlobal.x
            y: SGlobal.y
            scale: SGlobal.scale
            transformOrigin: Item.TopLeft
        }
    }

    CustomPreloader {
        anchors.fill: parent
        controller: Tidewarden.preloader
    }

    PopUpLayer { anchors.fill: parent }
}
