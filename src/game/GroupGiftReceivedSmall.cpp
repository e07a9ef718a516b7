/*
 * Answers a click on the gift notice by closing it and opening the shop's gifts tab for the
 * sender, if there is one.
 */
#include "game/GroupGiftReceivedSmall.h"

#include "components/shop/SProducts.h"
#include "logs/Guard.h"
#include "sounds/SSounds.h"
#include "userinfo/UserInfoGorm.h"

GroupGiftReceivedSmall::GroupGiftReceivedSmall(QQuickItem* parent) : GiftNoticeSmall(parent)
{
}

QString GroupGiftReceivedSmall::labelText() const
{
    return withGift(QStringLiteral("popUpGiftReceivedText"));
}

void GroupGiftReceivedSmall::click()
{
    guarded("GroupGiftReceivedSmall.click", [this] {
        SSounds::getInstance()->play(SSounds::click);
        close();
        makeGift();
    });
}

void GroupGiftReceivedSmall::makeGift()
{
    UserInfoGorm* sender = userInfo();
    if (!sender)
        return;
    // click() has closed the notice already, but QML can also invoke makeGift() directly.
    close();
    SProducts::getInstance()->showShop(SProducts::TAB_GIFTS, sender);
}
