pragma ComponentBehavior: Bound
import QtQuick
import Tidewarden

// The shop: the title, the tab bar, the tab chosen (chips, VIP or gifts) and the close button.
// Escape closes.
PopUpView {
    id: root
    readonly property GroupShopBase popUp: controller as GroupShopBase

    implicitWidth: 710
    implicitHeight: 500

    Keys.onEscapePressed: root.popUp.keyEscape()

    PopUpBackdrop {
        anchors.fill: parent
        title: SLocals.texts.popUpShopTitle
    }
    PopUpCloseButton {
        id: buttonClose
        objectName: "buttonClose"
        x: parent.width - width - 15
        y: 11
        onClicked: root.popUp.clickClose()
    }
    Row {
        id: tabBar
        objectName: "tabBar"
        x: 26
        y: 60
        spacing: 4
        Repeater {
            model: [SLocals.texts.popUpShopTabChips, SLocals.texts.popUpShopTabVIP, SLocals.texts.popUpShopTabGifts]
            ShopTab {
                required property string modelData
                required property int index
                label: modelData
                selected: root.popUp !== null && root.popUp.selectedIndexTab === index
                onClicked: root.popUp.selectTab(index)
            }
        }
    }
    Rectangle {
        id: viewStack
        x: 18
        y: 100
        width: parent.width - 36
        height: parent.height - 118
        radius: 16
        color: "#601976B0"
        border.color: "#123A56"
        border.width: 3

        Loader {
            id: tabLoader
            anchors.fill: parent
            anchors.margins: 6
            source: ["GroupShopChips.qml", "GroupShopVIP.qml", "GroupShopGifts.qml"][root.popUp ? root.popUp.selectedIndexTab : 0]
        }
    }
    Binding {
        target: tabLoader.item as GroupShopGifts
        property: "controller"
        value: root.popUp ? root.popUp.groupShopGifts : null
        when: (tabLoader.item as GroupShopGifts) !== null
    }
}
