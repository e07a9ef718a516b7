import QtQuick
import QtQuick.Templates as T
import Tidewarden

// The tournament window's join button: its own label over the fee or money line (labelText), on
// the green face for up and down, the brighter one for over and the grey one when disabled, where
// both labels turn white.
T.Button {
    id: control
    property string labelText

    implicitWidth: Math.max(170, caption.implicitWidth + 36, line.implicitWidth + 36)
    implicitHeight: 56
    state: SkinRules.buttonState(enabled, down, hovered)

    background: backgroundItem
    Item {
        id: backgroundItem
        SkinPicture {
            id: upPicture
            anchors.fill: parent
            resizable: true
            className: "MCButtonGreenUp"
        }
        SkinPicture {
            id: overPicture
            anchors.fill: parent
            resizable: true
            className: "MCButtonGreenOver"
        }
        SkinPicture {
            id: disabledPicture
            anchors.fill: parent
            resizable: true
            className: "MCButtonGreenDisabled"
        }
    }

    contentItem: contentLabel
    Column {
        id: contentLabel
        spacing: -2
        KitLabel {
            id: caption
            objectName: "label"
            width: control.availableWidth
            text: control.text
            font.pixelSize: 20
            preset: control.state === "disabled" ? "" : "labelGreen"
            color: "#FFFFFF"
        }
        KitLabel {
            id: line
            objectName: "labelText"
            width: control.availableWidth
            text: control.labelText
            font.pixelSize: 13
            preset: control.state === "disabled" ? "" : "labelGreen"
            color: control.state === "disabled" ? "#FFFFFF" : "#FFF59D"
        }
    }

    states: [
        State {
            name: "up"
            PropertyChanges { target: upPicture; shown: true }
        },
        State {
            name: "over"
            PropertyChanges { target: overPicture; shown: true }
        },
        State {
            name: "down"
            PropertyChanges { target: upPicture; shown: true }
        },
        State {
            name: "disabled"
            PropertyChanges { target: disabledPicture; shown: true }
        }
    ]
}
