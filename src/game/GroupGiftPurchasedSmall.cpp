/*
 * Builds the notice's label by handing its text key to the inherited withGift().
 */
#include "game/GroupGiftPurchasedSmall.h"

GroupGiftPurchasedSmall::GroupGiftPurchasedSmall(QQuickItem* parent) : GiftNoticeSmall(parent)
{
}

QString GroupGiftPurchasedSmall::labelText() const
{
    return withGift(QStringLiteral("popUpGiftPurchasedText"));
}
