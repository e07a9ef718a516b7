import QtQuick
import Tidewarden

// The smiley picker: the thinking smiley opens the list above it while the pointer is near.
Item {
    id: picker
    property GroupSmilesBase controller

    width: 26
    height: 26

    ArtClip {
        id: opener
        anchors.fill: parent
        className: "MCSmileThinking"
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onEntered: picker.controller.pointerOverOpener()
            onExited: picker.controller.pointerOut()
        }
    }
    ListSmiles {
        id: list
        x: picker.width - width
        y: -height - 4
        visible: picker.controller !== null && picker.controller.listVisible
        controller: picker.controller
    }
}
