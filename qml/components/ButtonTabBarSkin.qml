import QtQuick
import QtQuick.Templates as T
import Tidewarden

// The look of a tab: the picture of its view state, then its label with the VIP marker for tabs
// reserved to VIP players. Only a plain disabled tab is dimmed.
Item {
    id: skin
    property T.AbstractButton hostComponent
    // The bar's item that the host tab stands for (its itemData).
    property var itemData
    readonly property alias labelDisplay: label
    property bool vip: false

    implicitWidth: Math.max(90, row.implicitWidth + 28)
    implicitHeight: 38
    state: hostComponent ? SkinRules.toggleState(hostComponent.enabled, hostComponent.down, hostComponent.hovered,
                                                 hostComponent.checked)
                         : "up"

    SkinPicture {
        id: upPicture
        anchors.fill: parent
        resizable: true
        className: "MCTabButtonUp"
    }
    SkinPicture {
        id: overPicture
        anchors.fill: parent
        resizable: true
        className: "MCTabButtonOver"
    }
    SkinPicture {
        id: selectedUpPicture
        anchors.fill: parent
        resizable: true
        className: "MCTabButtonSelectedUp"
    }
    SkinPicture {
        id: selectedOverPicture
        anchors.fill: parent
        resizable: true
        className: "MCTabButtonSelectedOver"
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        KitLabel {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: skin.hostComponent ? skin.hostComponent.text : ""
            preset: skin.hostComponent && skin.hostComponent.checked ? "labelOrange" : "labelBlue"
        }
        ArtClip {
            id: vipMarker
            anchors.verticalCenter: parent.verticalCenter
            className: "MCVIP"
            visible: skin.vip
        }
    }

    // The VIP mark follows the tab's data whenever the skin is laid out anew.
    Component.onCompleted: vip = SkinRules.tabVip(itemData, vip)
    onItemDataChanged: vip = SkinRules.tabVip(itemData, vip)

    states: [
        State {
            name: "up"
            PropertyChanges { target: upPicture; shown: true }
        },
        State {
            name: "over"
            PropertyChanges { target: overPicture; shown: true }
        },
        State {
            name: "down"
            PropertyChanges { target: overPicture; shown: true }
        },
        State {
            name: "disabled"
            PropertyChanges { target: upPicture; shown: true }
            PropertyChanges { target: skin; opacity: 0.5 }
        },
        State {
            name: "upAndSelected"
            PropertyChanges { target: selectedUpPicture; shown: true }
        },
        State {
            name: "overAndSelected"
            PropertyChanges { target: selectedOverPicture; shown: true }
        },
        State {
            name: "downAndSelected"
            PropertyChanges { target: selectedOverPicture; shown: true }
        },
        State {
            name: "disabledAndSelected"
            PropertyChanges { target: selectedOverPicture; shown: true }
        }
    ]
}
