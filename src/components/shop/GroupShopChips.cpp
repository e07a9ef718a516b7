/*
 * Puts the item made by the profile's groupGirls hook into a holder that the view supplies, and
 * plays the click of a chosen row.
 */
#include "components/shop/GroupShopChips.h"

#include "global/Observable.h"
#include "logs/Guard.h"
#include "sounds/SSounds.h"
#include "TidewardenProfile.h"

GroupShopChips::GroupShopChips(QQuickItem* parent) : QQuickItem(parent)
{
}

void GroupShopChips::setGroupGirls(QQuickItem* holder)
{
    setObservable(this, _groupGirls, QPointer<QQuickItem>(holder), &GroupShopChips::groupGirlsChanged);
}

void GroupShopChips::componentComplete()
{
    QQuickItem::componentComplete();
    guarded("GroupShopChips.componentComplete", [this] {
        const ProfileHook<QQuickItem*()>& groupGirls = TidewardenProfile::getInstance()->hooks().groupGirls;
        // The holder and the hook may each be unset, and the hook may return null; in all these
        // cases nothing is added.
        if (!_groupGirls || !groupGirls)
            return;
        if (QQuickItem* girls = groupGirls()) {
            // Both parents are needed: the first makes the holder own and delete the item, the
            // second has it drawn inside the holder.
            girls->setParent(_groupGirls);
            girls->setParentItem(_groupGirls);
        }
    });
}

void GroupShopChips::selectItem()
{
    guarded("GroupShopChips.selectItem", [] { SSounds::getInstance()->play(SSounds::click); });
}
