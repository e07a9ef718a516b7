pragma ComponentBehavior: Bound
import QtQuick
import Tidewarden

// A label of the UI kit: plain text in the kit's bold white, wearing one of the filter presets
// of Filters by name (each label gets its own filters).
Text {
    id: label
    property string preset

    color: "#FFFFFF"
    font.pixelSize: 16
    font.bold: true
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    layer.enabled: preset !== ""
    layer.smooth: true
    layer.effect: FilterChain { filters: Filters[label.preset] }
}
