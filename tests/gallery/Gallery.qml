import QtQuick
import QtQuick.Window
import Tidewarden

Window {
    id: window
    property int page: 1
    property string sourceDir

    // A page is laid out for 1280 x 1024; a smaller screen scrolls it.
    width: Math.min(1280, Screen.desktopAvailableWidth)
    height: Math.min(1024, Screen.desktopAvailableHeight)
    visible: true
    title: "Tidewarden UI kit, page " + page

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#5CCBF5" }
            GradientStop { position: 1; color: "#1E88C7" }
        }
    }
    Flickable {
        anchors.fill: parent
        contentWidth: 1280
        contentHeight: 1024
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Loader {
            x: 14
            y: 14
            width: 1252
            height: 996
            source: window.page === 2 ? "PageEffects.qml" : "PageSkins.qml"
            onLoaded: item.sourceDir = window.sourceDir
        }
    }
}
