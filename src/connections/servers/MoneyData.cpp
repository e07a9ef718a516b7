/*
 * Fills a purse from a JSON object. The constructor runs the same deserialize as a later refill,
 * so both read the same three keys in the same way.
 */
#include "connections/servers/MoneyData.h"

#include "global/JsonValues.h"
#include "global/ObservableNumber.h"

MoneyData::MoneyData(const QJsonObject& o, QObject* parent)
    : QObject(parent)
{
    deserialize(o);
}

void MoneyData::deserialize(const QJsonObject& o)
{
    setObservable(this, _id, JsonValues::toInt(o.value(QStringLiteral("id"))), &MoneyData::idChanged);
    setObservableNumber(this, _num, JsonValues::toNumber(o.value(QStringLiteral("money"))), &MoneyData::numChanged);
    setObservable(this, _entryCount, JsonValues::toInt(o.value(QStringLiteral("entry_count"))), &MoneyData::entryCountChanged);
}
