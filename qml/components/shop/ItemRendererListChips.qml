import QtQuick
import Tidewarden

// A chip pack: its pile, the chips with their bonus, the price and the buy button.
ItemRendererListChipsBase {
    id: row
    groupMcMoney: groupMcMoney

    implicitWidth: 440
    implicitHeight: 50

    ArtClip { id: mcBg; anchors.fill: parent; className: "MCItemRendererListBuyChipsBg" }
    ArtClip {
        x: 6
        anchors.verticalCenter: parent.verticalCenter
        width: 64
        height: 48
        className: "MCChipsShop" + Math.min(5, row.rowIndex)
    }
    Column {
        x: 76
        anchors.verticalCenter: parent.verticalCenter
        ShopText { text: row.product ? row.product.count.toLocaleString(Qt.locale(), "f", 0) : ""; font.pixelSize: 19; color: "#FFE89A" }
        ShopText {
            visible: row.product !== null && row.product.chipsBonus > 0
            text: row.product ? SLocals.texts.popUpShopItemChipsLabelBonus + " +" + row.product.percent + "%" : ""
            font.pixelSize: 13
        }
    }
    ArtClip { x: 206; anchors.verticalCenter: parent.verticalCenter; width: 112; height: 40; className: "MCButton200Selected" }
    Row {
        x: 214
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Item { id: groupMcMoney; width: 28; height: 28; anchors.verticalCenter: parent.verticalCenter }
        ShopText {
            id: textEqual
            anchors.verticalCenter: parent.verticalCenter
            text: row.product ? row.product.price.toFixed(2) : ""
            color: "#123A56"
            style: Text.Normal
        }
    }
    ButtonGreenSkin {
        id: button
        x: parent.width - width - 10
        anchors.verticalCenter: parent.verticalCenter
        text: SLocals.texts.popUpShopButtonBuy
        onClicked: row.clickBuy()
        Component.onCompleted: row.buttonCreated(button)
    }
}
