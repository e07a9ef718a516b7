import QtQuick
import Tidewarden

// A text item of the lobby menu: yellow at rest, white under the pointer, on its plate when it
// is a main item.
Item {
    id: item
    property alias text: label.text
    property int fontSize: 20
    property bool plate: false
    property alias labelItem: label
    signal clicked()

    implicitWidth: 196
    implicitHeight: 30

    ArtClip {
        anchors.fill: parent
        className: "MCLobbyMenuItemBg"
        visible: item.plate
    }
    Text {
        id: label
        anchors.centerIn: parent
        width: parent.width - 12
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        color: area.containsMouse ? Filters.mainMenuLabelOver : Filters.mainMenuLabelUp
        font.pixelSize: item.fontSize
        font.bold: true
        textFormat: Text.PlainText
        style: Text.Outline
        styleColor: "#0B2A40"
        scale: area.pressed ? 0.95 : 1
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: item.clicked()
    }
}
