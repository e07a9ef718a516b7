import QtQuick
import QtQuick.Templates as T
import Tidewarden

// The close button of pop-ups: a cross, no label. A disabled one looks as it does at rest.
T.Button {
    id: control

    implicitWidth: 44
    implicitHeight: 44
    state: SkinRules.buttonState(enabled, down, hovered)

    background: backgroundItem
    Item {
        id: backgroundItem
        // The touch area, larger than the picture for a finger.
        Rectangle {
            anchors.fill: parent
            color: "transparent"
        }
        SkinPicture {
            id: upPicture
            anchors.centerIn: parent
            className: "MCButtonClosePopUpUp"
        }
        SkinPicture {
            id: overPicture
            anchors.centerIn: parent
            className: "MCButtonClosePopUpOver"
        }
        SkinPicture {
            id: downPicture
            anchors.centerIn: parent
            className: "MCButtonClosePopUpDown"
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
