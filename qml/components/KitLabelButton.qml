import QtQuick
import QtQuick.Templates as T
import Tidewarden

// What the label-button skins share: the host's label over one of three stretchable pictures,
// picture 1 (normal), 2 (highlighted) and 3 (disabled), chosen by the view state. A picture is
// made the first time a state shows it and then reused.
T.Button {
    id: control

    property string picture1
    property string picture2
    property string picture3
    // The picture that a pressed button shows: 1 or 2.
    property int downPicture: 1
    property real minimumSize: 0
    property int labelSize: 16
    property string labelPreset
    property string disabledLabelPreset
    readonly property alias labelDisplay: label
    readonly property alias upPicture: upPicture

    implicitWidth: Math.max(minimumSize, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(minimumSize, implicitContentHeight + topPadding + bottomPadding)
    horizontalPadding: 18
    verticalPadding: 10
    state: SkinRules.buttonState(enabled, down, hovered)

    background: backgroundItem
    Item {
        id: backgroundItem
        SkinPicture {
            id: upPicture
            anchors.fill: parent
            resizable: true
            className: control.picture1
        }
        SkinPicture {
            id: highlightPicture
            anchors.fill: parent
            resizable: true
            className: control.picture2
        }
        SkinPicture {
            id: disabledPicture
            anchors.fill: parent
            resizable: true
            className: control.picture3
        }
    }

    contentItem: label
    KitLabel {
        id: label
        text: control.text
        font.pixelSize: control.labelSize
        preset: control.state === "disabled" ? control.disabledLabelPreset : control.labelPreset
    }

    states: [
        State {
            name: "up"
            PropertyChanges { target: upPicture; shown: true }
        },
        State {
            name: "over"
            PropertyChanges { target: highlightPicture; shown: true }
        },
        State {
            name: "down"
            PropertyChanges { target: upPicture; shown: control.downPicture === 1 }
            PropertyChanges { target: highlightPicture; shown: control.downPicture === 2 }
        },
        State {
            name: "disabled"
            PropertyChanges { target: disabledPicture; shown: true }
            PropertyChanges { target: label; opacity: 0.8 }
        }
    ]
}
