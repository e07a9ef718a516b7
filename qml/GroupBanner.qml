import QtQuick
import Tidewarden

// The banner line of the game-over pop-up: the plate, a thin frame over it and the offer's line
// in yellow, brighter under the pointer. A click anywhere runs the offer.
GroupBannerBase {
    id: banner

    implicitWidth: 480
    implicitHeight: 46

    ArtClip {
        anchors.fill: parent
        className: "MCPopUpBgNoTitle"
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 9
        radius: height / 2
        color: "transparent"
        border.color: "#33FFE89A"
        border.width: 1
    }
    Text {
        id: label
        objectName: "label"
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        text: banner.labelText
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: banner.labelColor
        style: Text.Outline
        styleColor: "#0B2A40"
        font.pixelSize: 18
        font.bold: true
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: banner.pointerOver()
        onExited: banner.pointerOut()
        onClicked: banner.click()
    }
}
