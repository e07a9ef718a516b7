pragma ComponentBehavior: Bound
import QtQuick
import Tidewarden

// The chips tab: the headline with the best bonus, the crew at the left and the chip packs.
GroupShopChipsBase {
    id: tab
    readonly property string label: SLocals.texts.popUpShopTabChips
    groupGirls: groupGirls

    // One of the crew, standing on the tab's lower edge.
    Item {
        id: groupGirls
        x: -6
        y: parent.height - height * scale
        width: 250
        height: 420
        clip: true
        scale: 0.66
        transformOrigin: Item.TopLeft
    }
    Row {
        x: 180
        y: 6
        spacing: 0
        ShopText { text: SLocals.texts.popUpShopTabChipsText1 }
        ShopText {
            text: SLocals.texts.popUpShopTabChipsText2.replace("_maxPercent", SProducts.maxPercent)
            color: "#FFE89A"
            font.pixelSize: 21
        }
        ShopText { text: " " + SLocals.texts.popUpShopTabChipsText3 }
    }
    ListView {
        id: list
        x: 180
        y: 40
        width: 450
        height: parent.height - 44
        clip: true
        spacing: 4
        boundsBehavior: Flickable.StopAtBounds
        model: SProducts.acChips
        delegate: ItemRendererListChips {
            required property Product modelData
            required property int index
            width: 446
            product: modelData
            rowIndex: index
            TapHandler { onTapped: tab.selectItem() }
        }
    }
}
