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
    // The size the drawing is rasterised for. A drawing whose size animates gives its largest, so
    // that it is rasterised once and shared by every picture showing it, instead of at each frame
    // of the animation, on the main thread, while a shot's marker appears.
    property real drawnWidth: width
    property real drawnHeight: height

    anchors.fill: parent
    sourceSize: ArtLibrary.drawingSize(drawnWidth, drawnHeight, svg)
    // Set only once the raster size is whole: a size laid out one side at a time (anchors) would
    // otherwise rasterise the drawing at each step, and a large one, unreferenced at once, is not
    // kept in the cache, so that every later picture of it rasterised it again.
    source: picture && drawnWidth > 0 && drawnHeight > 0 ? "qrc:/Tidewarden/art/pictures/" + picture + ".svg" : ""
    asynchronous: ArtLibrary.asynchronous
    fillMode: Image.Stretch
    smooth: true
}
