pragma ComponentBehavior: Bound
import QtQuick
import Tidewarden

// The rooms pop-up: the hall tabs, the tables of the hall, the main button and the close button.
// Enter creates a table, Escape closes.
PopUpView {
    id: root
    readonly property GroupRoomsBase popUp: controller as GroupRoomsBase

    implicitWidth: 560
    implicitHeight: 400

    Keys.onReturnPressed: root.popUp.keyEnter()
    Keys.onEnterPressed: root.popUp.keyEnter()
    Keys.onEscapePressed: root.popUp.keyEscape()

    PopUpBackdrop {
        anchors.fill: parent
        title: SLocals.texts.popUpHallsTitle
    }
    PopUpCloseButton {
        id: buttonClose
        objectName: "buttonClose"
        x: parent.width - width - 15
        y: 11
        onClicked: root.popUp.clickClose()
    }

    ListView {
        id: listHalls
        objectName: "listHalls"
        x: 26
        y: 62
        width: parent.width - 52
        height: 40
        orientation: ListView.Horizontal
        spacing: 3
        interactive: contentWidth > width
        model: SHalls.acHalls
        currentIndex: root.popUp ? root.popUp.selectedHallIndex : -1
        highlightFollowsCurrentItem: false
        delegate: ItemRendererListHalls {
            required property HallData modelData
            required property int index
            hall: modelData
            selected: ListView.isCurrentItem
            onClicked: root.popUp.selectHall(index)
        }
    }

    Rectangle {
        id: panel
        x: 18
        y: 100
        width: parent.width - 36
        height: 222
        radius: 14
        color: "#803E8FC4"
        border.color: "#123A56"
        border.width: 3

        ListView {
            id: listTables
            objectName: "listTables"
            anchors.fill: parent
            anchors.margins: 8
            clip: true
            spacing: 4
            model: STables.acTables
            boundsBehavior: Flickable.StopAtBounds
            delegate: Loader {
                id: rowLoader
                required property var modelData
                required property int index
                width: ListView.view.width
                height: item ? 58 : 0
                readonly property var row: modelData
                readonly property string renderer: root.popUp ? root.popUp.rendererOf(modelData) : ""
                // Each row renderer is the QML file of the same name.
                source: rowLoader.renderer !== "" ? rowLoader.renderer + ".qml" : ""
                Binding { target: rowLoader.item; property: "item"; value: rowLoader.row; when: rowLoader.item !== null }
                Connections {
                    target: rowLoader.item
                    ignoreUnknownSignals: true
                    function onClicked() { root.popUp.selectTable(rowLoader.index) }
                }
            }
        }
    }

    ButtonGreenBigSkin {
        id: createButton
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - 70
        visible: STables.state !== STables.CREATED
        enabled: SHalls.state === SHalls.ENTERED && STables.state === STables.NO
        text: SLocals.texts.buttonCreateTable
        onClicked: root.popUp.clickMainButton()
    }
    ButtonOrangeBigSkin {
        id: cancelButton
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - 70
        visible: STables.state === STables.CREATED
        text: SLocals.texts.buttonCancelTable
        onClicked: root.popUp.clickMainButton()
    }
}
