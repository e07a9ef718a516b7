#include "connections/servers/TopItem.h"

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
