import QtQuick
import Tidewarden

// An inner gradient glow stage of a FilterChain, drawn from a GradientGlowFilter with our shader.
Item {
    id: stage
    property var source
    property GradientGlowFilter filter

    ShaderEffectSource {
        id: input
        anchors.fill: parent
        sourceItem: stage.source
        hideSource: true
        visible: false
    }
    ShaderEffect {
        anchors.fill: parent
        property var source: input
        property vector2d offset: Qt.vector2d(stage.filter.effectOffsetX / Math.max(1, width),
                                              stage.filter.effectOffsetY / Math.max(1, height))
        property vector2d reach: Qt.vector2d(2 * stage.filter.effectRadius / Math.max(1, width),
                                             2 * stage.filter.effectRadius / Math.max(1, height))
        property color faintColor: stage.filter.faintColor
        property color fullColor: stage.filter.fullColor
        property real strength: stage.filter.strength
        fragmentShader: "qrc:/shaders/gradientglow.frag.qsb"
    }
}
