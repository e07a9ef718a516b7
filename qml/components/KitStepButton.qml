import QtQuick
import QtQuick.Templates as T
import Tidewarden

// What the plus and minus skins share: a round picture per state, no label; a disabled button
// shows the pressed picture (a second instance of it) at full opacity.
T.Button {
    id: control
    property string pictureUp
    property string pictureOver
    property string pictureDown

    implicitWidth: 32
    implicitHeight: 32
    state: SkinRules.buttonState(enabled, down, hovered)

    background: backgroundItem
    Item {
        id: backgroundItem
        SkinPicture {
            id: upPicture
            anchors.fill: parent
            className: control.pictureUp
        }
        SkinPicture {
            id: overPicture
            anchors.fill: parent
            className: control.pictureOver
        }
        SkinPicture {
            id: downPicture
            anchors.fill: parent
            className: control.pictureDown
        }
        SkinPicture {
            id: disabledPicture
            anchors.fill: parent
            className: control.pictureDown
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
            PropertyChanges { target: disabledPicture; shown: true }
        }
    ]
}
