import QtQuick

// The first stage of a FilterChain: the item to filter, drawn inside the larger area that its
// filters may reach.
Item {
    id: stage
    property var source
    property real padding

    ShaderEffect {
        x: stage.padding
        y: stage.padding
        width: stage.width - 2 * stage.padding
        height: stage.height - 2 * stage.padding
        property var source: stage.source
    }
}
