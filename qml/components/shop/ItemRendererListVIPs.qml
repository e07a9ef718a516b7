import QtQuick
import Tidewarden

// A VIP product: its description, the price and the buy button, and a line under the row.
ItemRendererListVIPsBase {
    id: row
    groupMcMoney: groupMcMoney

    implicitWidth: 600
    implicitHeight: 52

    Row {
        x: 8
        height: parent.height - 4
        spacing: 10
        ArtClip { anchors.verticalCenter: parent.verticalCenter; width: 40; height: 40; className: "MCVIP" }
        ShopText {
            anchors.verticalCenter: parent.verticalCenter
            width: 250
            text: row.product ? SLocals.getFromJSON(row.product.description) : ""
        }
        ArtClip { anchors.verticalCenter: parent.verticalCenter; width: 50; height: 38; className: "MCChipsShop5" }
        Item {
            width: 28
            height: 28
            anchors.verticalCenter: parent.verticalCenter
            ArtClip { anchors.fill: parent; className: "MCChipIcon"; visible: row.product !== null && row.product.currency === 1 }
            Item { id: groupMcMoney; anchors.fill: parent; visible: row.product !== null && row.product.currency === 2 }
        }
        ShopText {
            anchors.verticalCenter: parent.verticalCenter
            width: 70
            text: row.product ? (row.product.currency === 2 ? row.product.price.toFixed(2) : String(row.product.price)) : ""
            color: "#FFE89A"
        }
    }
    ButtonOrangeSkin {
        id: button
        x: parent.width - width - 8
        y: (parent.height - 4 - height) / 2
        text: SLocals.texts.buttonBuyVIP
        onClicked: row.clickBuy()
        Component.onCompleted: row.buttonCreated(button)
    }
    Rectangle { x: 8; width: parent.width - 16; y: parent.height - 2; height: 2; color: "#80FFFFFF" }
}
