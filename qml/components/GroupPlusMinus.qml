pragma ComponentBehavior: Bound
import QtQuick
import Tidewarden

// The minus / value / plus stepper (the bet of a duel): the backdrop, the two buttons and the
// selected value between them, which blurs for a moment at every change.
GroupPlusMinusBase {
    id: root

    implicitWidth: 150
    implicitHeight: 40

    ArtClip {
        id: bg
        anchors.fill: parent
        className: "MCNumericStepperBg"
        visible: root.bgVisible
    }
    ButtonMinusSkin {
        id: buttonMinus
        x: 4
        anchors.verticalCenter: parent.verticalCenter
        onClicked: root.minus()
    }
    Text {
        id: textDisplay
        anchors.left: buttonMinus.right
        anchors.right: buttonPlus.left
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -1
        text: root.selectedText
        textFormat: Text.PlainText
        color: "#123A56"
        font.pixelSize: 18
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        layer.enabled: root.blurred
        layer.effect: FilterChain { filters: [root.blur] }
    }
    ButtonPlusSkin {
        id: buttonPlus
        x: root.width - width - 4
        anchors.verticalCenter: parent.verticalCenter
        onClicked: root.plus()
    }
}
