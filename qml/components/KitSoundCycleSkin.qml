import QtQuick
import QtQuick.Templates as T
import Tidewarden

// What the three sound-cycle skins share: the picture of the skin's own step at rest and while
// disabled (at half opacity), the picture of the next step under the pointer and while pressed.
T.Button {
    id: control
    property string stepPicture
    property string nextPicture

    // The pictures' size, above the skin's minimum of 21 x 21.
    implicitWidth: 36
    implicitHeight: 36
    state: SkinRules.buttonState(enabled, down, hovered)

    background: backgroundItem
    Item {
        id: backgroundItem
        SkinPicture {
            id: stepItem
            anchors.fill: parent
            className: control.stepPicture
        }
        SkinPicture {
            id: nextItem
            anchors.fill: parent
            className: control.nextPicture
        }
    }

    states: [
        State {
            name: "up"
            PropertyChanges { target: stepItem; shown: true }
        },
        State {
            name: "over"
            PropertyChanges { target: nextItem; shown: true }
        },
        State {
            name: "down"
            PropertyChanges { target: nextItem; shown: true }
        },
        State {
            name: "disabled"
            PropertyChanges { target: stepItem; shown: true }
            PropertyChanges { target: control; opacity: 0.5 }
        }
    ]
}
