import QtQuick
import QtQuick.Templates as T
import Tidewarden

// The green label toggle: the label over at most two of four stretchable pictures, picture 1
// (normal), 2 (selected), 3 (highlighted) and 4 (disabled). Pressed while not selected it shows
// the label alone.
T.Button {
    id: control
    readonly property alias labelDisplay: label

    checkable: true
    implicitWidth: Math.max(21, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(21, implicitContentHeight + topPadding + bottomPadding)
    horizontalPadding: 18
    verticalPadding: 10
    state: SkinRules.toggleState(enabled, down, hovered, checked)

    background: backgroundItem
    Item {
        id: backgroundItem
        SkinPicture {
            id: normalPicture
            anchors.fill: parent
            resizable: true
            className: "MCToggleGreenUp"
        }
        SkinPicture {
            id: selectedPicture
            anchors.fill: parent
            resizable: true
            className: "MCToggleGreenSelected"
        }
        SkinPicture {
            id: highlightPicture
            anchors.fill: parent
            resizable: true
            className: "MCToggleGreenOver"
        }
        SkinPicture {
            id: disabledPicture
            anchors.fill: parent
            resizable: true
            className: "MCToggleGreenDisabled"
        }
    }

    contentItem: label
    KitLabel {
        id: label
        text: control.text
        preset: control.enabled ? "labelGreen" : "labelGreenDisabled"
    }

    states: [
        State {
            name: "up"
            PropertyChanges { target: normalPicture; shown: true }
        },
        State {
            name: "over"
            PropertyChanges { target: highlightPicture; shown: true }
        },
        State { name: "down" },
        State {
            name: "disabled"
            PropertyChanges { target: disabledPicture; shown: true }
            PropertyChanges { target: control; opacity: 0.5 }
            PropertyChanges { target: label; opacity: 0.8 }
        },
        State {
            name: "upAndSelected"
            PropertyChanges { target: selectedPicture; shown: true }
        },
        State {
            name: "overAndSelected"
            PropertyChanges { target: selectedPicture; shown: true }
            PropertyChanges { target: highlightPicture; shown: true }
        },
        State {
            name: "downAndSelected"
            PropertyChanges { target: selectedPicture; shown: true }
        },
        State {
            name: "disabledAndSelected"
            PropertyChanges { target: selectedPicture; shown: true }
            PropertyChanges { target: disabledPicture; shown: true }
            PropertyChanges { target: control; opacity: 0.5 }
        }
    ]
}
