import QtQuick
import Tidewarden

// The in-game notice that a gift the player sent has been handed over.
GroupGiftPurchasedSmallBase {
    id: notice
    width: 250
    height: 86

    GiftNoticeSmallView { notice: notice }
}
