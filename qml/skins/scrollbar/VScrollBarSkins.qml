import QtQuick
import QtQuick.Templates as T
import Tidewarden

// A vertical scroll bar in the game's look: the groove (`track`) between the two arrows
// (`decrementButton` towards the start, `incrementButton` towards the end) and the thumb. With
// nothing to scroll it is at half opacity, without its thumb, and its arrows do not react; a
// disabled one is at half opacity with its thumb.
T.ScrollBar {
    id: control
    readonly property alias track: trackSkin
    readonly property alias thumb: thumbSkin
    readonly property alias decrementButton: decrement
    readonly property alias incrementButton: increment

    orientation: Qt.Vertical
    policy: T.ScrollBar.AlwaysOn
    implicitWidth: Math.max(15, decrement.implicitWidth)
    implicitHeight: Math.max(35, decrement.implicitHeight + increment.implicitHeight + 20)
    topPadding: decrement.height + 1
    bottomPadding: increment.height + 1
    minimumSize: 24 / Math.max(1, availableHeight)
    state: SkinRules.scrollBarState(enabled, size)

    background: trackSkin
    VScrollBarTrackSkin {
        id: trackSkin
        hostComponent: control
        x: (control.width - width) / 2
        y: control.topPadding
        width: 12
        height: control.availableHeight
    }

    contentItem: thumbSkin
    VScrollBarThumbSkin {
        id: thumbSkin
        hostComponent: control
    }

    T.Button {
        id: decrement
        x: (control.width - width) / 2
        implicitWidth: upSkin.implicitWidth
        implicitHeight: upSkin.implicitHeight
        autoRepeat: true
        background: upSkin
        ScrollBarUpButtonSkin {
            id: upSkin
            hostComponent: decrement
        }
        onClicked: control.decrease()
    }

    T.Button {
        id: increment
        x: (control.width - width) / 2
        y: control.height - height
        implicitWidth: downSkin.implicitWidth
        implicitHeight: downSkin.implicitHeight
        autoRepeat: true
        background: downSkin
        ScrollBarDownButtonSkin {
            id: downSkin
            hostComponent: increment
        }
        onClicked: control.increase()
    }

    states: [
        State { name: "normal" },
        State {
            name: "disabled"
            PropertyChanges { target: control; opacity: 0.5 }
        },
        State {
            name: "inactive"
            PropertyChanges { target: control; opacity: 0.5 }
            PropertyChanges { target: thumbSkin; visible: false }
            PropertyChanges { target: decrement; enabled: false }
            PropertyChanges { target: increment; enabled: false }
        }
    ]
}
