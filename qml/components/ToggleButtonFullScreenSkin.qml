import QtQuick
import QtQuick.Templates as T
import Tidewarden

// The full-screen toggle: both pictures are there in every state; the one pointing in shows
// while the application is in full-screen display. Only a disabled toggle changes: it is at half
// opacity.
T.Button {
    id: control

    checkable: true
    implicitWidth: 36
    implicitHeight: 36
    state: SkinRules.toggleState(enabled, down, hovered, checked)

    background: Item {
        ArtClip {
            anchors.fill: parent
            className: "MCButtonFullScreenUp"
            visible: !SGlobal.fullScreen
        }
        ArtClip {
            anchors.fill: parent
            className: "MCButtonFullScreenSelected"
            visible: SGlobal.fullScreen
        }
    }

    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down" },
        State {
            name: "disabled"
            PropertyChanges { target: control; opacity: 0.5 }
        },
        State { name: "upAndSelected" },
        State { name: "overAndSelected" },
        State { name: "downAndSelected" },
        State {
            name: "disabledAndSelected"
            PropertyChanges { target: control; opacity: 0.5 }
        }
    ]
}
