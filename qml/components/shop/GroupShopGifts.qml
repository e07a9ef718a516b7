pragma ComponentBehavior: Bound
import QtQuick
import Tidewarden

// The gifts tab: the gifts, the strip of recipients with its paging buttons, and the gift button.
Item {
    id: tab
    property GroupShopGiftsBase controller
    readonly property string label: SLocals.texts.popUpShopTabGifts
    Binding { target: tab.controller; property: "buttonGift"; value: buttonGift; when: tab.controller !== null }

    ListView {
        id: listGifts
        objectName: "listGifts"
        x: 12
        y: 6
        width: parent.width - 24
        height: 136
        orientation: ListView.Horizontal
        spacing: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: SProducts.acGift
        delegate: ItemRendererListGifts {
            required property Product modelData
            gift: modelData
            selected: tab.controller !== null && tab.controller.selectedGift === modelData
            onClicked: tab.controller.selectGift(modelData)
        }
    }
    ButtonGreenSkin {
        id: buttonLeft
        x: 22
        y: 194
        text: "◀"
        onClicked: tab.controller.pageLeft()
    }
    Item {
        id: strip
        x: (parent.width - 410) / 2
        y: 160
        width: 410
        height: 100
        clip: true
        Row {
            id: listTopLayout
            x: tab.controller ? -tab.controller.scrollX : 0
            spacing: 4
            Repeater {
                model: SProducts.acTopItems
                Loader {
                    id: cellLoader
                    required property TopItem modelData
                    readonly property TopItem entry: modelData
                    // Each cell renderer is the QML file of the same name.
                    source: (tab.controller && tab.controller.topItemRendererFunction(modelData) === "ItemRendererTopGift"
                             ? "ItemRendererTopGift" : "ItemRendererTopInvite") + ".qml"
                    Binding { target: cellLoader.item; property: "item"; value: cellLoader.entry; when: cellLoader.item !== null }
                    Binding { target: cellLoader.item; property: "selected"; value: tab.controller !== null && tab.controller.selectedTopItem === cellLoader.entry; when: cellLoader.item !== null }
                    Connections {
                        target: cellLoader.item
                        function onClicked() { tab.controller.selectTopItem(cellLoader.entry) }
                    }
                }
            }
        }
    }
    ButtonGreenSkin {
        id: buttonRight
        x: parent.width - width - 22
        y: 194
        text: "▶"
        onClicked: tab.controller.pageRight()
    }
    ButtonGreenBigSkin {
        id: buttonGift
        objectName: "buttonGift"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 10
        enabled: tab.controller !== null && tab.controller.canSend
        text: SLobby.userInfo.freeGifts > 0 ? SLocals.texts.buttonGift + " (" + SLobby.userInfo.freeGifts + ")" : SLocals.texts.buttonGift
        onClicked: tab.controller.clickGift()
    }
}
