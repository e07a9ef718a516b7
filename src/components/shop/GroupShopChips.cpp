#include "components/shop/GroupShopChips.h"

#include "global/Observable.h"
#include "logs/Guard.h"
#include "sounds/SSounds.h"
#include "tidewarden.h"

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
        tidewarden* profile = tidewarden::getInstance();
        if (!_groupGirls || !profile->hasMember(QStringLiteral("groupGirls")))
            return;
        if (auto* girls = qobject_cast<QQuickItem*>(profile->callMember(QStringLiteral("groupGirls")).value<QObject*>())) {
            girls->setParent(_groupGirls);
            girls->setParentItem(_groupGirls);
        }
    });
}

void GroupShopChips::selectItem()
{
    guarded("GroupShopChips.selectItem", [] { SSounds::getInstance()->play(SSounds::click); });
}
