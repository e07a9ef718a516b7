import QtQuick
import Tidewarden

// The layout that both visit-bonus pop-ups share: the title, the texts, the day table, the
// friends' share and the button. A click anywhere on the content is OK; Enter too; Escape and the
// close button cancel.
PopUpView {
    id: root
    // Untyped, as the view is made for the controller it is given.
    readonly property var popUp: controller

    implicitWidth: Math.max(600, list.contentWidth + 64)
    implicitHeight: group.y + group.height + 30

    Keys.onReturnPressed: popUp.ok()
    Keys.onEnterPressed: popUp.ok()
    Keys.onEscapePressed: popUp.cancel()

    PopUpBackdrop {
        anchors.fill: parent
        title: root.popUp ? root.popUp.labelTitle : ""
    }
    PopUpCloseButton {
        id: buttonClose
        objectName: "buttonClose"
        x: parent.width - width - 15
        y: 11
        onClicked: root.popUp.cancel()
    }

    Column {
        id: group
        objectName: "group"
        x: 24
        y: 70
        width: root.width - 48
        spacing: 10

        VisitBonusLabel {
            objectName: "labelText"
            width: parent.width
            text: root.popUp ? root.popUp.labelText : ""
            font.pixelSize: 20
            color: "#FFE89A"
        }
        ListView {
            id: list
            objectName: "list"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(contentWidth, parent.width)
            height: 128
            orientation: ListView.Horizontal
            spacing: 6
            interactive: false
            model: root.popUp ? root.popUp.rows : []
            delegate: Loader {
                id: rowLoader
                required property var modelData
                readonly property var row: modelData
                sourceComponent: {
                    switch (rowLoader.modelData.renderer) {
                    case "ItemRendererVisitBonusItemSelected": return rendererItemSelected
                    case "ItemRendererVisitBonusItemLast": return rendererItemLast
                    case "ItemRendererVisitBonusItemLastSelected": return rendererItemLastSelected
                    default: return rendererItem
                    }
                }
                Binding { target: rowLoader.item; property: "row"; value: rowLoader.row; when: rowLoader.item !== null }
                Binding { target: rowLoader.item; property: "dayText"; value: rowLoader.row.dayText; when: rowLoader.item !== null }
            }
        }
        VisitBonusLabel {
            objectName: "labelInviteFriends"
            width: parent.width
            text: root.popUp ? root.popUp.labelInviteFriends : ""
        }
        VisitBonusLabel {
            objectName: "labelFriends"
            width: parent.width
            visible: root.popUp ? root.popUp.friendCount > 0 : false
            text: root.popUp ? root.popUp.labelFriends : ""
            color: "#FFE89A"
        }
        PopUpButton {
            id: button
            objectName: "button"
            anchors.horizontalCenter: parent.horizontalCenter
            label: root.popUp ? root.popUp.labelButton : ""
            onClicked: root.popUp.ok()
        }
    }
    MouseArea {
        anchors.fill: group
        z: -1
        onClicked: root.popUp.ok()
    }

    Component { id: rendererItem; ItemRendererVisitBonusItem {} }
    Component { id: rendererItemSelected; ItemRendererVisitBonusItemSelected {} }
    Component { id: rendererItemLast; ItemRendererVisitBonusItemLast {} }
    Component { id: rendererItemLastSelected; ItemRendererVisitBonusItemLastSelected {} }
}
