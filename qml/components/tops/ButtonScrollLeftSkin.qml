import QtQuick
import QtQuick.Templates as T
import Tidewarden

// The tops strip's paging button to the left: the picture of its state, no label; dimmed while disabled.
T.Button {
    id: control

    implicitWidth: 24
    implicitHeight: 60
    state: SkinRules.buttonState(enabled, down, hovered)

    SkinPicture { id: upPicture; anchors.fill: parent; className: "MCButtonScrollLeftUp" }
    SkinPicture { id: overPicture; anchors.fill: parent; className: "MCButtonScrollLeftOver" }
    SkinPicture { id: disabledPicture; anchors.fill: parent; className: "MCButtonScrollLeftDisabled" }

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
            PropertyChanges { target: control; opacity: 0.5 }
        }
    ]
}
