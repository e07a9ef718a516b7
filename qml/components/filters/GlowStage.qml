import QtQuick
import Qt5Compat.GraphicalEffects

// A glow stage of a FilterChain, drawn from a GlowFilter.
Glow {
    property QtObject filter

    cached: true

    radius: filter ? filter.effectRadius : 0
    samples: filter ? filter.effectSamples : 1
    spread: filter ? filter.effectSpread : 0
    color: filter ? filter.effectColor : "transparent"
    transparentBorder: false
}
