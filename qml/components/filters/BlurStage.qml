pragma ComponentBehavior: Bound
import QtQuick
import Tidewarden

// A blur stage of a FilterChain, drawn from a BlurFilter with our shader: across, then up and down.
Item {
    id: stage
    property var source
    property BlurFilter filter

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
        property vector2d reach: Qt.vector2d(stage.filter.blurX / Math.max(1, width), 0)
        fragmentShader: "qrc:/shaders/blur.frag.qsb"
        layer.enabled: true
        layer.effect: ShaderEffect {
            property var source
            property vector2d reach: Qt.vector2d(0, stage.filter.blurY / Math.max(1, stage.height))
            fragmentShader: "qrc:/shaders/blur.frag.qsb"
        }
    }
}
