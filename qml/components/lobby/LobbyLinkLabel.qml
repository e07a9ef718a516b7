import QtQuick
import Tidewarden

// A text link of the lobby: yellow at rest, white under the pointer.
Text {
    id: link
    signal clicked()

    color: area.containsMouse ? Filters.mainMenuLabelOver : Filters.mainMenuLabelUp
    opacity: enabled ? 1 : 0.5
    font.pixelSize: 18
    font.bold: true
    textFormat: Text.PlainText
    style: Text.Outline
    styleColor: "#0B2A40"

    MouseArea {
        id: area
        anchors.fill: parent
        anchors.margins: -4
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: link.clicked()
    }
}
