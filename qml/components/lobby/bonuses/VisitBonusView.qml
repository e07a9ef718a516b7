import QtQuick
import Tidewarden

// The layout that both visit-bonus pop-ups share: the title, the texts, the day table, the
// friends' share and the button. A click anywhere on the content is OK; Enter too; Escape and the
// close button cancel.
PopUpView {
    id: root
    property string buttonLabel

    implicitWidth: Math.max(600, list.contentWidth + 64)
    implicitHeight: group.y + group.height + 30

    Keys.onReturnPressed: controller.ok()
    Keys.onEnterPressed: controller.ok()
    Keys.onEscapePressed: controller.cancel()

    PopUpBackdrop {
        anchors.fill: parent
        title: SLocals.texts.popUpVisitBonusTitle
    }
    PopUpCloseButton {
        id: buttonClose
        objectName: "buttonClose"
        x: parent.width - width - 15
        y: 11
        onClicked: root.controller.cancel()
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
            text: SLocals.texts.popUpVisitBonusText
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
            model: root.controller ? root.controller.dataProvider : []
            delegate: Loader {
                id: rowLoader
                readonly property var row: modelData
                sourceComponent: {
                    switch (root.controller ? root.controller.rendererOf(modelData.day) : "") {
                    case "ItemRendererVisitBonusItemSelected": return rendererItemSelected
                    case "ItemRendererVisitBonusItemLast": return rendererItemLast
                    case "ItemRendererVisitBonusItemLastSelected": return rendererItemLastSelected
                    default: return rendererItem
                    }
                }
                Binding { target: rowLoader.item; property: "row"; value: rowLoader.row; when: rowLoader.item !== null }
                Binding { target: rowLoader.item; property: "dayText"; value: root.controller ? root.controller.dayLabel(rowLoader.row.day) : ""; when: rowLoader.item !== null }
            }
        }
        VisitBonusLabel {
            objectName: "labelInviteFriends"
            width: parent.width
            text: SLocals.texts.popUpVisitBonusTextInviteFriends
        }
        VisitBonusLabel {
            objectName: "labelFriends"
            width: parent.width
            visible: root.controller ? root.controller.friendCount > 0 : false
            text: root.controller ? root.controller.labelFriends : ""
            color: "#FFE89A"
        }
        PopUpButton {
            id: button
            objectName: "button"
            anchors.horizontalCenter: parent.horizontalCenter
            label: root.buttonLabel
            onClicked: root.controller.ok()
        }
    }
    MouseArea {
        anchors.fill: group
        z: -1
        onClicked: root.controller.ok()
    }

    Component { id: rendererItem; ItemRendererVisitBonusItem {} }
    Component { id: rendererItemSelected; ItemRendererVisitBonusItemSelected {} }
    Component { id: rendererItemLast; ItemRendererVisitBonusItemLast {} }
    Component { id: rendererItemLastSelected; ItemRendererVisitBonusItemLastSelected {} }
}
