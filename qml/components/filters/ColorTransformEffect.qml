import QtQuick
import Tidewarden

// An item drawn through its ColorAdjust (exposure, tint and brightness) with our shader; the
// attention effects put it on the item's layer while they run.
ShaderEffect {
    property var source
    readonly property ColorAdjust adjust: source && source.sourceItem ? Filters.colorAdjustOf(source.sourceItem) : null
    property real exposure: adjust ? adjust.exposure : 1
    property color tintColor: adjust ? adjust.tintColor : "white"
    property real tintAmount: adjust ? adjust.tintAmount : 0
    property real brightness: adjust ? adjust.brightness : 1

    fragmentShader: "qrc:/shaders/colortransform.frag.qsb"
}
