pragma ComponentBehavior: Bound
import QtQuick
import Tidewarden

// A label of the UI kit: plain text in the kit's bold white, wearing one of the filter presets
// of Filters by name (each label gets its own filters). A renderer without shader effects would
// draw a filtered label as nothing, so there the label keeps a plain dark outline instead.
Text {
    id: label
    property string preset
    readonly property bool filtersDrawn: GraphicsInfo.api !== GraphicsInfo.Software

    color: "#FFFFFF"
    font.pixelSize: 16
    font.bold: true
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    style: preset !== "" && !filtersDrawn ? Text.Outline : Text.Normal
    styleColor: "#0B2A40"
    layer.enabled: preset !== "" && filtersDrawn
    layer.smooth: true
    layer.effect: FilterChain { filters: Filters[label.preset] }
}
