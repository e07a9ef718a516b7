import QtQuick
import Tidewarden

// The quests window: the title, one row per quest and the close button. Escape and the close
// button close it (and bring back a pop-up a toast put aside); Enter only closes it.
PopUpView {
    id: root

    // Untyped, as the view is made for the controller it is given.
    readonly property var window: controller

    implicitWidth: 620
    implicitHeight: 470

    Keys.onReturnPressed: window.keyEnter()
    Keys.onEnterPressed: window.keyEnter()
    Keys.onEscapePressed: window.keyEscape()

    PopUpBackdrop {
        anchors.fill: parent
        title: root.window ? root.window.title : ""
    }
    PopUpCloseButton {
        id: buttonClose
        objectName: "buttonClose"
        x: parent.width - width - 15
        y: 11
        onClicked: root.window.clickClose()
    }

    Rectangle {
        id: group
        objectName: "group"
        x: 18
        y: 66
        width: parent.width - 36
        height: parent.height - 86
        radius: 14
        color: "#803E8FC4"
        border.color: "#123A56"
        border.width: 3

        ListView {
            id: list
            objectName: "list"
            anchors.fill: parent
            anchors.margins: 8
            clip: true
            spacing: 6
            boundsBehavior: Flickable.StopAtBounds
            model: root.window ? root.window.dataProvider : null
            delegate: ItemRendererQuest {
                required property var modelData
                width: ListView.view.width
                quest: modelData
            }
        }
    }
}
