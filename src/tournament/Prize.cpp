/*
 * Fills a prize from its JSON record while it is constructed, converting the money and the note
 * and passing each through setObservable() with its change signal.
 */
#include "tournament/Prize.h"

#include "global/JsonValues.h"
#include "global/Observable.h"

Prize::Prize(const QJsonObject& record, QObject* parent) : QObject(parent)
{
    deserialize(record);
}

void Prize::deserialize(const QJsonObject& record)
{
    setObservable(this, _money, JsonValues::toInt(record.value(QStringLiteral("money"))), &Prize::moneyChanged);
    setObservable(this, _note, JsonValues::toText(record.value(QStringLiteral("note"))), &Prize::noteChanged);
}
