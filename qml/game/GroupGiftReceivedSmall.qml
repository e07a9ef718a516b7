import QtQuick
import Tidewarden

// The in-game notice of a gift received; a click answers with a gift.
GroupGiftReceivedSmallBase {
    id: notice
    width: 250
    height: 86

    GiftNoticeSmallView { notice: notice }
    MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: notice.click() }
}
