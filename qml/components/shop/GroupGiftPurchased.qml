import QtQuick
import Tidewarden

// A gift sent: the recipient's avatar opens its profile.
GiftPopUpView {
    title: SLocals.texts.popUpGiftPurchasedTitle
}
