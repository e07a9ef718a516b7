import QtQuick
import QtQuick.Templates as T
import Tidewarden

// The help button: a question mark, no label. A disabled one looks as it does at rest.
T.Button {
    id: control

    implicitWidth: 32
    implicitHeight: 32
    state: SkinRules.buttonState(enabled, down, hovered)

    background: backgroundItem
    Item {
        id: backgroundItem
        SkinPicture {
            id: upPicture
            anchors.fill: parent
            className: "MCButtonQuestionUp"
        }
        SkinPicture {
            id: overPicture
            anchors.fill: parent
            className: "MCButtonQuestionOver"
        }
        SkinPicture {
            id: downPicture
            anchors.fill: parent
            className: "MCButtonQuestionDown"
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
            PropertyChanges { target: downPicture; shown: true }
        },
        State {
            name: "disabled"
            PropertyChanges { target: upPicture; shown: true }
        }
    ]
}
