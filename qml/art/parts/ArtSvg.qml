import QtQuick
import Tidewarden

// One of our SVG drawings, filling its clip's design area, rasterised at twice the design size
// so that it stays sharp when the clip is scaled up on a phone's screen, or at its picture's
// drawing scale (ArtLibrary.drawingSize). No mipmaps: in a window of the client's size a drawing
// is shown at about half its raster size or larger, where smooth sampling looks the same, while
// mipmaps cost a third more memory, their building at every upload and a slower sampling of every
// picture in every frame.
Image {
    id: svg
    property string picture

    anchors.fill: parent
    source: picture ? "qrc:/Tidewarden/art/pictures/" + picture + ".svg" : ""
    sourceSize: ArtLibrary.drawingSize(svg.width, svg.height, svg)
    asynchronous: ArtLibrary.asynchronous
    fillMode: Image.Stretch
    smooth: true
}
