/*
 * Fills a tournament description from one JSON record. The constructor checks that it has an
 * object and passes it to deserialize(), which can run again on the same instance to take in a
 * newer record.
 */
#include "tournament/Tournament.h"

#include "global/JsonValues.h"
#include "global/ObjectListModel.h"
#include "global/Observable.h"
#include "global/ObservableNumber.h"
#include "locals/SDate.h"
#include "tournament/Prize.h"

#include <QJsonArray>
#include <stdexcept>

Tournament::Tournament(const QJsonValue& record, QObject* parent) : QObject(parent)
{
    if (!record.isObject())
        throw std::invalid_argument("Tournament.Tournament(); !object");
    deserialize(record.toObject());
}

void Tournament::deserialize(const QJsonObject& record)
{
    // A missing key gives an undefined value, not an error, so each field falls back to whatever
    // its conversion makes of that.
    const auto value = [&record](const char* key) { return record.value(QLatin1String(key)); };
    _id = JsonValues::toNumber(value("id"));
    setObservable(this, _name, JsonValues::toText(value("name")), &Tournament::nameChanged);
    setObservableNumber(this, _fee, JsonValues::toNumber(value("fee")), &Tournament::feeChanged);
    setObservableNumber(this, _startMoney, JsonValues::toNumber(value("startMoney")), &Tournament::startMoneyChanged);
    setObservableNumber(this, _rejoinFeeRise, JsonValues::toNumber(value("rejoinFeeRise")), &Tournament::rejoinFeeRiseChanged);
    setObservable(this, _beginTime, dateOf(value("beginTime")), &Tournament::beginTimeChanged);
    setObservable(this, _endTime, dateOf(value("endTime")), &Tournament::endTimeChanged);
    // The new model is complete before the old one goes, and acPrizesChanged follows the swap, so
    // listeners find the full list. Each prize is a child of its model and is deleted with it.
    ObjectListModel* prizes = new ObjectListModel(this);
    for (const QJsonValue& prize : value("prizes").toArray())
        prizes->append(new Prize(prize.toObject(), prizes));
    delete _acPrizes;
    _acPrizes = prizes;
    emit acPrizesChanged();
    setObservable(this, _isActive, JsonValues::toBool(value("isActive")), &Tournament::isActiveChanged);
}

QDateTime Tournament::dateOf(const QJsonValue& value)
{
    return SDate::getInstance()->getDateTimezoneOffset(value.toVariant());
}
