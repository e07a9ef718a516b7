pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tidewarden

// The lines of the chat history, the newest kept in view.
ListView {
    id: list
    clip: true
    spacing: 2
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick
    model: SChat.acChat
    reuseItems: false
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
    delegate: ItemRendererListChat {
        required property ChatLine modelData
        width: list.width - 8
        line: modelData
    }
    onCountChanged: if (count > 0) scrollToEnd.restart()
    onContentHeightChanged: if (count > 0) positionViewAtEnd()
    Timer { id: scrollToEnd; interval: 100; onTriggered: list.positionViewAtEnd() }
}
