import QtQuick
import Tidewarden

// The VIP tab: what VIP status gives, the time left of the player's own, and the VIP products.
Item {
    id: tab
    readonly property string label: SLocals.texts.popUpShopTabVIP
    // Two columns of benefits between the VIP picture and the tab's right edge.
    readonly property real benefitWidth: (width - 120 - 14 - 16) / 2

    ArtClip { x: 14; y: 8; width: 92; height: 92; className: "MCVipBig" }
    Column {
        x: 120
        y: 4
        spacing: 2
        ShopText { text: SLocals.texts.popUpShopVipText1; color: "#FFE89A"; font.pixelSize: 19 }
        Grid {
            columns: 2
            columnSpacing: 14
            rowSpacing: 2
            GroupCheckText { width: tab.benefitWidth; text: SLocals.texts.popUpShopVipText2 }
            GroupCheckText { width: tab.benefitWidth; text: SLocals.texts.popUpShopVipText3 }
            GroupCheckText { width: tab.benefitWidth; text: SLocals.texts.popUpShopVipText4 }
            GroupCheckText { width: tab.benefitWidth; text: SLocals.texts.popUpShopVipText5 }
        }
    }
    ShopText {
        x: 120
        y: 96
        text: SLobby.userInfo.vip ? SLocals.texts.popUpShopVIPTime.replace("_time", SDate.getTotalTimeString(SLobby.userInfo.timeVIP, true, true, false))
                                  : SLocals.texts.popUpShopVipText7 + " " + SLocals.texts.popUpShopVipText8
        font.pixelSize: 15
        color: "#B3E5FC"
    }
    Rectangle {
        x: 20
        y: 124
        width: parent.width - 40
        height: parent.height - 128
        radius: 14
        color: "#803E8FC4"
        border.color: "#123A56"
        border.width: 3
        ListView {
            anchors.fill: parent
            anchors.margins: 8
            clip: true
            spacing: 4
            boundsBehavior: Flickable.StopAtBounds
            model: SProducts.acVIP
            delegate: ItemRendererListVIPs {
                required property Product modelData
                required property int index
                width: ListView.view.width
                product: modelData
                rowIndex: index
                TapHandler { onTapped: SSounds.play("click") }
            }
        }
    }
}
