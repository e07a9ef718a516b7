import QtQuick
import Tidewarden

// The application's skin: the background, the content and a top layer; dimmed while disabled.
Item {
    id: skin
    default property alias content: contentGroup.data
    property real backgroundAlpha: 1

    state: "normal"
    states: [
        State { name: "normal" },
        State { name: "normalWithControlBar" },
        State { name: "disabled"; PropertyChanges { skin.opacity: 0.5 } },
        State { name: "disabledWithControlBar"; PropertyChanges { skin.opacity: 0.5 } }
    ]

    Rectangle {
        anchors.fill: parent
        color: "#" + TidewardenProfile.backgroundColor.toString(16).padStart(6, "0")
        opacity: skin.backgroundAlpha
    }
    Item {
        id: contentGroup
        anchors.fill: parent
        clip: true
    }
    Rectangle {
        anchors.fill: parent
        color: "transparent"
    }
}
