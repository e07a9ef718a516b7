/*
 * Gives the received-gift texts to the shared pop-up and leads from it to the shop's gifts tab.
 */
#include "components/shop/GroupGiftReceived.h"

#include "components/shop/SProducts.h"
#include "logs/Guard.h"
#include "sounds/SSounds.h"
#include "userinfo/UserInfoGorm.h"

GroupGiftReceived::GroupGiftReceived() : GiftPopUp("popUpGiftReceivedText", "socialPostGiftReceived")
{
}

void GroupGiftReceived::makeGift()
{
    // Fetched before close() because the shop needs it as the recipient; without a sender this
    // returns before closing or opening anything.
    UserInfoGorm* sender = userInfo();
    if (!sender)
        return;
    close();
    SProducts::getInstance()->showShop(SProducts::TAB_GIFTS, sender);
}

void GroupGiftReceived::clickAvatar()
{
    guarded("GroupGiftReceived.clickAvatar", [this] {
        SSounds::getInstance()->play(SSounds::click);
        close();
        makeGift();
    });
}
