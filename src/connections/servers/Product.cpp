/*
 * Turns a shop entry's JSON into a product whose catalogue values are const from then on. Only the
 * purchase id and the Android id are set later, and only the count shown can vary, with the
 * player's multiplier.
 */
#include "connections/servers/Product.h"

#include "global/JsonValues.h"
#include "global/Observable.h"
#include "lobby/SLobby.h"
#include "userinfo/UserInfoGorm.h"

#include <cmath>

namespace {
QJsonValue member(const QJsonObject& o, const char* key)
{
    return o.value(QLatin1String(key));
}
}

Product::Product(const QJsonObject& o, QObject* parent)
    : QObject(parent),
      _id(JsonValues::toInt(member(o, "id"))),
      _description(JsonValues::toText(member(o, "description"))),
      _iconURI(JsonValues::toText(member(o, "iconURI"))),
      _price(JsonValues::toNumber(member(o, "price"))),
      _currency(JsonValues::toInt(member(o, "currency"))),
      _count(JsonValues::toInt(member(o, "count"))),
      _type(JsonValues::toInt(member(o, "type"))),
      _chipsBonus(JsonValues::toInt(member(o, "chipsBonus"))),
      _percent(percentOf(JsonValues::toNumber(member(o, "percent"))))
{
    // count() depends on the multiplier for real money only, so other products need no connection.
    // The signal is passed straight on, and Qt drops the link when either object dies.
    if (_currency == CURRENCY_REAL)
        connect(SLobby::getInstance()->userInfo(), &UserInfoGorm::multiplierChanged, this, &Product::countChanged);
}

int Product::count() const
{
    if (_currency == CURRENCY_REAL && SLobby::getInstance()->userInfo()->multiplier())
        return int(quint32(_count) * 2u);
    return _count;
}

int Product::percentOf(double share)
{
    // 0.29 * 100 is 28.999999999999996 in binary floating point; the share meant 29 per cent.
    constexpr double precision = 1e6;
    // Rounding at six decimals of a per cent lifts 28.999999999999996 to 29 but leaves a real
    // fraction alone: 0.255 stays 25.5 and is then cut to 25.
    return JsonValues::wrapToInt(std::round(share * 100 * precision) / precision);
}

void Product::setPurchaseId(const QVariant& id)
{
    setObservable(this, _purchaseId, id, &Product::purchaseIdChanged);
}

void Product::setAndroidId(const QString& id)
{
    setObservable(this, _androidId, id, &Product::androidIdChanged);
}
