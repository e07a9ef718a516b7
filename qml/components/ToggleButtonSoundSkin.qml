import QtQuick
import QtQuick.Templates as T
import Tidewarden

// The sound toggle: a speaker, crossed out while selected (sounds off); no label.
T.Button {
    id: control

    checkable: true
    // The pictures' size, above the skin's minimum of 21 x 21.
    implicitWidth: 36
    implicitHeight: 36
    state: SkinRules.toggleState(enabled, down, hovered, checked)

    background: backgroundItem
    Item {
        id: backgroundItem
        SkinPicture {
            id: upPicture
            anchors.fill: parent
            className: "MCButtonSoundUp"
        }
        SkinPicture {
            id: overPicture
            anchors.fill: parent
            className: "MCButtonSoundOver"
        }
        SkinPicture {
            id: selectedPicture
            anchors.fill: parent
            className: "MCButtonSoundSelected"
        }
        SkinPicture {
            id: downPicture
            anchors.fill: parent
            className: "MCButtonSoundDown"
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
            PropertyChanges { target: downPicture; shown: true }
        },
        State {
            name: "disabled"
            PropertyChanges { target: upPicture; shown: true }
            PropertyChanges { target: control; opacity: 0.5 }
        },
        State {
            name: "upAndSelected"
            PropertyChanges { target: selectedPicture; shown: true }
        },
        State {
            name: "overAndSelected"
            PropertyChanges { target: selectedPicture; shown: true }
        },
        State {
            name: "downAndSelected"
            PropertyChanges { target: downPicture; shown: true }
        },
        State {
            name: "disabledAndSelected"
            PropertyChanges { target: selectedPicture; shown: true }
            PropertyChanges { target: control; opacity: 0.5 }
        }
    ]
}
