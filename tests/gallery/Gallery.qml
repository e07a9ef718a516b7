import QtQuick
import QtQuick.Window
import Tidewarden

Window {
    id: window
    property int page: 1
    property string sourceDir

    width: 1280
    height: 1024
    visible: true
    title: "Tidewarden UI kit, page " + page

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#5CCBF5" }
            GradientStop { position: 1; color: "#1E88C7" }
        }
    }
    Loader {
        anchors.fill: parent
        anchors.margins: 14
        source: window.page === 2 ? "PageEffects.qml" : "PageSkins.qml"
        onLoaded: item.sourceDir = window.sourceDir
    }
}
