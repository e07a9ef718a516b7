import QtQuick
import Tidewarden

// The count-down: the whole seconds left under a caption.
GroupTimerDigitsBase {
    id: root
    property alias textTop: labels.textTop

    implicitWidth: labels.implicitWidth
    implicitHeight: labels.implicitHeight

    VerticalLabels {
        id: labels
        anchors.fill: parent
        text: root.shownTime
    }
}
