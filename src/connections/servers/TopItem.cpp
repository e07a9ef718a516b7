#include "connections/servers/TopItem.h"

#include "connections/servers/Promo.h"
#include "global/JsonValues.h"
#include "global/Observable.h"
#include "userinfo/UserInfoGorm.h"

TopItem::TopItem(double place, QObject* parent) : QObject(parent), _place(place)
{
}

void TopItem::setCaption(const QString& caption)
{
    setObservable(this, _caption, caption, &TopItem::captionChanged);
}

void TopItem::setIconUri(const QString& uri)
{
    setObservable(this, _iconUri, uri, &TopItem::iconUriChanged);
}

void TopItem::setUrl(const QString& url)
{
    setObservable(this, _url, url, &TopItem::urlChanged);
}

void TopItem::setPlace(double place)
{
    setObservable(this, _place, place, &TopItem::placeChanged);
}

void TopItem::setMoney(int money)
{
    setObservable(this, _money, money, &TopItem::moneyChanged);
}

void TopItem::setVip(bool vip)
{
    setObservable(this, _vip, vip, &TopItem::vipChanged);
}

void TopItem::setUserInfo(UserInfoGorm* player)
{
    if (_userInfo == player)
        return;
    // The slot's own records go with it; a record set from outside stays its owner's.
    if (_userInfo && _userInfo->parent() == this)
        _userInfo->deleteLater();
    _userInfo = player;
    emit userInfoChanged();
}

void TopItem::reset()
{
    setUserInfo(nullptr);
    setVip(false);
    setPlace(EMPTY_PLACE);
    setMoney(EMPTY_MONEY);
}

void TopItem::deserialize(const QJsonObject& item)
{
    setMoney(JsonValues::wrapToInt(JsonValues::toNumber(item.value(QStringLiteral("money")))));
    const double uid = JsonValues::toNumber(item.value(QStringLiteral("id")));
    if (uid > 0 && _money > 0) {
        UserInfoGorm* player = ownRecordOf(uid);
        if (player)
            player->setObj(item);
        else
            player = UserInfoGorm::getNew(item, this);
        player->setOnline(JsonValues::toBool(item.value(QStringLiteral("online"))));
        setUserInfo(player);
        setVip(JsonValues::toBool(item.value(QStringLiteral("vip"))));
    } else {
        setUserInfo(nullptr);
        setVip(false);
    }
    setPlace(JsonValues::toNumber(item.value(QStringLiteral("place"))));
}

// A top is pushed again and again with mostly the same players: their records are refreshed, not
// made anew, so views showing them keep them and a push costs no objects.
UserInfoGorm* TopItem::ownRecordOf(double uid) const
{
    return _userInfo && _userInfo->parent() == this && _userInfo->uid() == uid ? _userInfo.data() : nullptr;
}

void TopItem::deserialize(const Promo& promo)
{
    setCaption(promo.caption());
    setIconUri(promo.iconUri());
    setUrl(promo.url());
}
