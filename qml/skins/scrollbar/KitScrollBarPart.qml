import QtQuick
import QtQuick.Templates as T
import Tidewarden

// What the four scroll-bar part skins share: one picture, made with the skin and kept in
// `image`, that looks the same in every state of its host.
Item {
    id: skin
    // The host is the scroll bar itself or one of its arrow buttons.
    property T.Control hostComponent
    readonly property bool hostPressed: (hostComponent as T.AbstractButton)?.pressed
                                        ?? (hostComponent as T.ScrollBar)?.pressed ?? false
    property string pictureClass
    property bool stretches: false
    readonly property Item image: picture.picture

    implicitWidth: picture.implicitWidth
    implicitHeight: picture.implicitHeight
    state: hostComponent ? SkinRules.buttonState(hostComponent.enabled, hostPressed, hostComponent.hovered)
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
