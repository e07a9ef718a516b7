#pragma once

#include "components/shop/GiftPopUp.h"

// A gift another player sent: the sender's avatar leads to a gift in return.
class GroupGiftReceived : public GiftPopUp
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_CLASSINFO("view", "components/shop/GroupGiftReceived.qml")
public:
    GroupGiftReceived();

    // The shop's gifts tab with the sender as the recipient.
    Q_INVOKABLE void makeGift();
    Q_INVOKABLE void clickAvatar() override;
};
