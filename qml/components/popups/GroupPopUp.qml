import QtQuick
import Tidewarden

// The standard dialog: title bar, message with up to four side pictures, OK and Cancel buttons,
// the close button in the corner. Enter confirms, Escape cancels.
PopUpView {
    id: root
    readonly property GroupPopUpBase popUp: controller as GroupPopUpBase
    readonly property real padding: 28
    readonly property real contentTop: 74
    readonly property bool hasSidePicture: groupLeft.visible || groupRight.visible

    implicitWidth: Math.max(400, contentRow.implicitWidth + 2 * padding)
    implicitHeight: contentTop + contentRow.implicitHeight + 24 + buttons.implicitHeight + 26

    Keys.onReturnPressed: root.popUp.ok()
    Keys.onEnterPressed: root.popUp.ok()
    Keys.onEscapePressed: root.popUp.cancel()

    PopUpBackdrop {
        anchors.fill: parent
        title: root.popUp ? root.popUp.title : ""
    }

    PopUpCloseButton {
        id: buttonClose
        objectName: "buttonClose"
        x: parent.width - width - 15
        y: 11
        visible: root.popUp ? root.popUp.showClose : false
        onClicked: root.popUp.cancel()
    }

    Item {
        id: group
        objectName: "group"
        x: root.padding
        y: root.contentTop
        width: root.width - 2 * root.padding
        height: contentRow.implicitHeight

        MouseArea {
            anchors.fill: parent
            onClicked: root.popUp.tapContent()
        }

        Row {
            id: contentRow
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 18

            Item {
                id: groupLeft
                objectName: "groupLeft"
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: childrenRect.width
                implicitHeight: childrenRect.height
                width: implicitWidth
                height: implicitHeight
                visible: childrenRect.width > 0

                Image {
                    id: icon
                    // Fitted inside 256 x 256 with its proportions kept.
                    readonly property real fit: Math.min(1, 256 / Math.max(1, sourceSize.width),
                                                         256 / Math.max(1, sourceSize.height))
                    source: root.popUp ? root.popUp.iconURL : ""
                    visible: status === Image.Ready
                    width: visible ? sourceSize.width * fit : 0
                    height: visible ? sourceSize.height * fit : 0
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                }
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10

                Item {
                    id: groupTop
                    objectName: "groupTop"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: childrenRect.width
                    height: childrenRect.height
                    visible: children.length > 0
                }
                Text {
                    id: labelText
                    objectName: "labelText"
                    width: root.hasSidePicture ? 300 : 344
                    text: root.popUp ? root.popUp.text : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    horizontalAlignment: !root.popUp || root.popUp.textAlign === "left" ? Text.AlignLeft
                                       : root.popUp.textAlign === "right" ? Text.AlignRight : Text.AlignHCenter
                    color: "#" + (root.popUp ? root.popUp.color : 0xFFFFFF).toString(16).padStart(6, "0")
                    style: Text.Raised
                    styleColor: "#0B3F63"
                    // The smallest size that a phone's screen still shows readably.
                    font.pixelSize: Math.max(14, root.popUp ? root.popUp.fontSize : 18)
                    font.bold: true
                    lineHeight: 1.1
                }
                Item {
                    id: groupBottom
                    objectName: "groupBottom"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: childrenRect.width
                    height: childrenRect.height
                    visible: children.length > 0
                }
            }

            Item {
                id: groupRight
                objectName: "groupRight"
                anchors.verticalCenter: parent.verticalCenter
                width: childrenRect.width
                height: childrenRect.height
                visible: children.length > 0
            }
        }
    }

    Row {
        id: buttons
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - height - 26
        spacing: 24

        PopUpButton {
            id: buttonOk
            objectName: "buttonOk"
            label: root.popUp ? root.popUp.labelOk : ""
            onClicked: root.popUp.ok()
        }
        PopUpButton {
            id: buttonCancel
            objectName: "buttonCancel"
            cancelling: true
            visible: root.popUp ? !root.popUp.okOnly : false
            label: root.popUp ? root.popUp.labelCancel : ""
            onClicked: root.popUp.cancel()
        }
    }
}
