import QtQuick
import QtQuick.Templates as T
import Tidewarden

// A single-line text input in the game's look: an ink border round a white field, the text, and
// the prompt over an empty field. It is never narrower than 64; a disabled one is at half opacity.
T.TextField {
    id: control
    readonly property alias border: borderRect
    readonly property Item textDisplay: control
    readonly property Item promptDisplay: prompt.item as Item
    property color borderStroke: "#123A56"
    property color bgFill: "#FFFFFF"
    // The prompt is made the first time a prompt state needs it, and kept.
    property bool promptMade: false
    readonly property real minimumWidth: 64

    implicitWidth: Math.max(minimumWidth, 180, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(34, contentHeight + topPadding + bottomPadding)
    padding: 8
    leftPadding: 10
    rightPadding: 10
    color: "#123A56"
    selectionColor: "#4FC3F7"
    selectedTextColor: "#FFFFFF"
    placeholderTextColor: "#6E93AA"
    font.pixelSize: 16
    verticalAlignment: TextInput.AlignVCenter
    state: SkinRules.textInputState(enabled, text, placeholderText)
    onStateChanged: if (state.endsWith("WithPrompt")) promptMade = true

    background: backgroundItem
    Item {
        id: backgroundItem
        width: Math.max(control.minimumWidth, control.width)
        height: control.height
        Rectangle {
            id: borderRect
            anchors.fill: parent
            radius: 9
            color: control.borderStroke
        }
        Rectangle {
            id: fillRect
            anchors.fill: parent
            anchors.margins: 2
            radius: 7
            gradient: Gradient {
                GradientStop { position: 0; color: "#E3F4FB" }
                GradientStop { position: 0.35; color: control.bgFill }
            }
        }
    }

    Loader {
        id: prompt
        x: control.leftPadding
        width: control.width - control.leftPadding - control.rightPadding
        height: control.height
        active: control.promptMade
        visible: false
        sourceComponent: promptComponent
    }
    Component {
        id: promptComponent
        TextInputPrompt {}
    }
    Binding {
        target: prompt.item
        property: "field"
        value: control
        when: prompt.item !== null
    }

    states: [
        State { name: "normal" },
        State {
            name: "disabled"
            PropertyChanges { target: control; opacity: 0.5 }
        },
        State {
            name: "normalWithPrompt"
            PropertyChanges { target: prompt; visible: true }
        },
        State {
            name: "disabledWithPrompt"
            PropertyChanges { target: prompt; visible: true }
            PropertyChanges { target: control; opacity: 0.5 }
        }
    ]
}
