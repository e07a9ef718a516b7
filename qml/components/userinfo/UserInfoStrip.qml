pragma ComponentBehavior: Bound

import QtQuick
import Tidewarden

// One strip of the profile: a page of five cells of the list, scrolled by its pager, each item
// drawn by the cell that the profile names for it. A click on a cell that takes clicks tells
// its item.
Item {
    id: strip
    property ObjectListModel model
    property StripPager pager
    // The profile, and which of its strips this is.
    property GroupUserInfoBase info
    property bool gifts: false
    signal selected(QtObject item)

    width: 370
    height: 72
    clip: true

    Row {
        id: layout
        x: strip.pager ? -strip.pager.scrollX : 0
        spacing: 2
        Repeater {
            model: strip.model
            Loader {
                id: cellLoader
                required property QtObject modelData
                readonly property string renderer: !strip.info ? ""
                                                   : strip.gifts ? strip.info.giftRendererFunction(cellLoader.modelData)
                                                   : strip.info.achievementRendererFunction(cellLoader.modelData)
                source: renderer ? renderer + ".qml" : ""
                Binding { target: cellLoader.item; property: "item"; value: cellLoader.modelData; when: cellLoader.item !== null }
                Connections {
                    target: cellLoader.item
                    ignoreUnknownSignals: true
                    function onClicked() { strip.selected(cellLoader.modelData) }
                }
            }
        }
    }
}
