import QtQuick
import Tidewarden

// One of our SVG drawings, filling its clip's design area, rasterised at twice the design size
// so that it stays sharp when the clip is scaled up on a phone's screen.
Image {
    property string picture

    anchors.fill: parent
    source: picture ? "qrc:/Tidewarden/art/pictures/" + picture + ".svg" : ""
    sourceSize: Qt.size(Math.ceil(width * 2), Math.ceil(height * 2))
    asynchronous: ArtLibrary.asynchronous
    fillMode: Image.Stretch
    smooth: true
    mipmap: true
}
