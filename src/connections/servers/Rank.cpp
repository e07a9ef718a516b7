/*
 * Fills a rank from a JSON object, at construction and at each refill alike. Each field has its
 * own signal, so bindings on the place and the score are told separately.
 */
#include "connections/servers/Rank.h"

#include "global/JsonValues.h"
#include "global/Observable.h"

Rank::Rank(const QJsonObject& o, QObject* parent)
    : QObject(parent)
{
    deserialize(o);
}

void Rank::deserialize(const QJsonObject& o)
{
    setObservable(this, _id, JsonValues::toInt(o.value(QStringLiteral("id"))), &Rank::idChanged);
    setObservable(this, _money, JsonValues::toInt(o.value(QStringLiteral("money"))), &Rank::moneyChanged);
    setObservable(this, _place, JsonValues::toInt(o.value(QStringLiteral("place"))), &Rank::placeChanged);
}
