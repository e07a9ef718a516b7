import QtQuick
import Tidewarden

// What the four scroll-bar part skins share: one picture, made with the skin and kept in
// `image`, that looks the same in every state of its host.
Item {
    id: skin
    property Item hostComponent
    property string pictureClass
    property bool stretches: false
    readonly property Item image: picture.picture

    implicitWidth: picture.implicitWidth
    implicitHeight: picture.implicitHeight
    state: hostComponent ? SkinRules.buttonState(hostComponent.enabled, hostComponent.pressed === true,
                                                 hostComponent.hovered === true)
                         : "up"

    SkinPicture {
        id: picture
        anchors.fill: parent
        resizable: skin.stretches
        className: skin.pictureClass
        shown: true
    }

    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down" },
        State { name: "disabled" }
    ]
}
