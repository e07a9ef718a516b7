pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Tidewarden

// A tab bar in the game's look: one ButtonTabBar per item of its data provider (a text, or an
// object with a "label" and, for tabs reserved to VIP players, "forVipOnly"), side by side.
T.TabBar {
    id: control
    property var dataProvider: []

    implicitWidth: Math.max(implicitBackgroundWidth, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, contentHeight + topPadding + bottomPadding)
    spacing: 4

    contentItem: ListView {
        model: control.contentModel
        currentIndex: control.currentIndex
        spacing: control.spacing
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.AutoFlickIfNeeded
        snapMode: ListView.SnapToItem
        highlightMoveDuration: 0
    }

    Repeater {
        model: control.dataProvider
        ButtonTabBar {
            required property var modelData
            text: modelData.label !== undefined ? modelData.label : modelData
            itemData: modelData
            outerDocument: control
        }
    }
}
