import QtQuick
import Tidewarden

// A toast: its icon on a slate tile, a short label under it and the caller's extra picture.
// Everything but the icon waits until the icon has loaded; a tap anywhere closes it.
PopUpView {
    id: root
    readonly property GroupPopUpSmallBase popUp: controller as GroupPopUpSmallBase
    readonly property bool ready: root.popUp ? root.popUp.iconLoaded : false

    implicitWidth: 58
    implicitHeight: 58

    ArtClip {
        id: bg
        objectName: "bg"
        className: "MCButtonGrey"
        width: 58
        height: 58
        visible: root.ready
    }
    Item {
        id: image
        objectName: "image"
        x: 7
        y: 5
        width: 44
        height: 44

        Image {
            anchors.fill: parent
            source: root.popUp ? root.popUp.imageUrl : ""
            visible: root.ready && status === Image.Ready
            fillMode: Image.PreserveAspectFit
            smooth: true
            sourceSize.width: 96
            sourceSize.height: 96
            onStatusChanged: root.popUp.iconStatus(status)
            Component.onCompleted: root.popUp.iconStatus(status)
        }
    }
    Item {
        id: group
        objectName: "group"
        x: 34
        y: -8
        width: childrenRect.width
        height: childrenRect.height
        visible: root.ready
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 44
        width: Math.max(28, labelText.implicitWidth + 12)
        height: 19
        radius: 9.5
        visible: root.ready && labelText.text.length > 0
        color: "#0B3F63"
        border.color: "#FFE89A"
        border.width: 1.5

        Text {
            id: labelText
            objectName: "labelText"
            anchors.centerIn: parent
            text: root.popUp ? root.popUp.label : ""
            textFormat: Text.PlainText
            color: "#FFE89A"
            font.pixelSize: 13
            font.bold: true
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.popUp.tap()
    }
}
