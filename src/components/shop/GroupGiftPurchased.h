#pragma once

#include "components/shop/GiftPopUp.h"

// A gift the player sent has been handed over: the recipient's avatar opens its profile, and
// the pop-up closes after its wall post.
class GroupGiftPurchased : public GiftPopUp
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_CLASSINFO("view", "components/shop/GroupGiftPurchased.qml")
public:
    GroupGiftPurchased();

    Q_INVOKABLE void clickAvatar() override;
    void postWall() override;
};
