import QtQuick
import Tidewarden
// The installed module names a type description (private/plugins.qmltypes) it does not ship.
import Qt5Compat.GraphicalEffects // qmllint disable import

// An inner shadow stage of a FilterChain, drawn from an inner DropShadowFilter.
InnerShadow {
    property DropShadowFilter filter

    cached: true

    horizontalOffset: filter ? filter.effectOffsetX : 0
    verticalOffset: filter ? filter.effectOffsetY : 0
    radius: filter ? filter.effectRadius : 0
    samples: filter ? filter.effectSamples : 1
    spread: filter ? filter.effectSpread : 0
    color: filter ? filter.effectColor : "transparent"
}
