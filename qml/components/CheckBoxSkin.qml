import QtQuick
import QtQuick.Templates as T
import Tidewarden

// A check box in the game's look: the box, the tick above it while selected, and the label.
// A disabled check box is at half opacity.
T.CheckBox {
    id: control
    readonly property alias labelDisplay: label

    spacing: 8
    implicitWidth: implicitIndicatorWidth + spacing + label.implicitWidth
    implicitHeight: Math.max(implicitIndicatorHeight, label.implicitHeight)
    state: SkinRules.toggleState(enabled, down, hovered, checked)

    indicator: indicatorItem
    Item {
        id: indicatorItem
        implicitWidth: 26
        implicitHeight: 26
        y: (control.height - height) / 2
        ArtClip {
            anchors.fill: parent
            className: "MCCheckBox"
        }
        SkinPicture {
            id: tick
            anchors.fill: parent
            className: "MCCheckGreen"
        }
    }

    contentItem: label
    KitLabel {
        id: label
        z: 1
        leftPadding: control.implicitIndicatorWidth + control.spacing
        horizontalAlignment: Text.AlignLeft
        text: control.text
        preset: "labelBlue"
    }

    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down" },
        State {
            name: "disabled"
            PropertyChanges { target: control; opacity: 0.5 }
        },
        State {
            name: "upAndSelected"
            PropertyChanges { target: tick; shown: true }
        },
        State {
            name: "overAndSelected"
            PropertyChanges { target: tick; shown: true }
        },
        State {
            name: "downAndSelected"
            PropertyChanges { target: tick; shown: true }
        },
        State {
            name: "disabledAndSelected"
            PropertyChanges { target: tick; shown: true }
            PropertyChanges { target: control; opacity: 0.5 }
        }
    ]
}
