/*
 * Gives the purchased-gift texts to the shared pop-up and closes it after a visit to the recipient
 * or a post.
 */
#include "components/shop/GroupGiftPurchased.h"

#include "global/SGlobal.h"
#include "logs/Guard.h"
#include "sounds/SSounds.h"

#include <QPointer>

GroupGiftPurchased::GroupGiftPurchased() : GiftPopUp("popUpGiftPurchasedText", "socialPostGiftPurchased")
{
}

void GroupGiftPurchased::clickAvatar()
{
    guarded("GroupGiftPurchased.clickAvatar", [this] {
        SSounds::getInstance()->play(SSounds::click);
        // Taken before close(); the QPointer turns null should the record be destroyed by then.
        QPointer<UserInfoGorm> recipient = userInfo();
        close();
        SGlobal::getInstance()->showUserInfo(recipient.data());
    });
}

void GroupGiftPurchased::postWall()
{
    GiftPopUp::postWall();
    // Closes even when the base had nothing to post.
    close();
}
