import QtQuick
import Tidewarden

// A gift received: the sender's avatar answers with a gift.
GiftPopUpView {
    title: SLocals.texts.popUpGiftReceivedTitle
    avatarHint: SLocals.texts.popUpGiftReceivedButtonMakeGift
}
