pragma ComponentBehavior: Bound
import QtQuick
import Tidewarden

// The counting number label (the chip balance): set its text to a number and it counts there.
LabelNumberBase {
    id: root
    property alias font: label.font
    property alias horizontalAlignment: label.horizontalAlignment

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Text {
        id: label
        anchors.fill: parent
        text: root.text
        textFormat: Text.PlainText
        color: root.color
        font.pixelSize: 20
        font.bold: true
        verticalAlignment: Text.AlignVCenter
        layer.enabled: root.blurred
        layer.effect: FilterChain { filters: [root.blur] }
    }
}
