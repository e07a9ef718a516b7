import QtQuick
import Tidewarden
// The installed module names a type description (private/plugins.qmltypes) it does not ship.
import Qt5Compat.GraphicalEffects // qmllint disable import

// A glow stage of a FilterChain, drawn from a GlowFilter.
Glow {
    property GlowFilter filter

    cached: true

    radius: filter ? filter.effectRadius : 0
    samples: filter ? filter.effectSamples : 1
    spread: filter ? filter.effectSpread : 0
    color: filter ? filter.effectColor : "transparent"
    transparentBorder: false
}
