/*
 * Keeps one quest in step with partial server records. apply() copies the keys that are present,
 * judges from the merged values whether the target is reached, and then renews the countdown and
 * the VIP time if their keys came along. A repeating timer lowers the time left between records,
 * and the texts are cut from the current locale's description on each call.
 */
#include "quests/Quest.h"

#include "global/JsonValues.h"
#include "global/Observable.h"
#include "global/ObservableNumber.h"
#include "locals/SLocals.h"
#include "logs/Guard.h"
#include "platform/RepeatTimer.h"

#include <QJsonDocument>
#include <cmath>

namespace {
// A text given as a JSON object rather than as its text is kept as its text.
QString textOf(const QJsonValue& value)
{
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    return JsonValues::toText(value);
}

double numberOf(const QJsonValue& value)
{
    // NaN and infinity become 0, because these numbers are later converted to integers, which is
    // undefined for such values.
    const double number = JsonValues::toNumber(value);
    return std::isfinite(number) ? number : 0;
}
}

Quest::Quest(QObject* parent) : QObject(parent), _timer(new RepeatTimer(TICK_MS, this))
{
    connect(_timer, &RepeatTimer::timer, this, [this] {
        guarded("Quest.onTick", [this] {
            // A tick with less than a whole second left changes nothing, so ticking cannot take
            // the time below 0.
            if (_endDate >= TICK_MS)
                setEndDate(_endDate - TICK_MS);
        });
    });
}

bool Quest::apply(const QJsonObject& record)
{
    copyKeys(record);
    bool reached = false;
    // The merged values are compared, not the record's alone: a record with just a count of 5
    // reaches a stored target of 5. A target or count of 0 does not qualify, and a status in the
    // record takes precedence over this reckoning.
    if (!record.contains(QStringLiteral("status")) && _count > 0 && _winCount > 0 && _count >= _winCount) {
        reached = true;
        if (_status == STARTED)
            setStatus(PRIZE_NOT_COLLECTED);
    }
    // A record without this key, such as one of mere progress, leaves the running countdown alone.
    if (record.contains(QStringLiteral("endTime")))
        startCountDown();
    if (record.contains(QStringLiteral("vipPrize")))
        setVipDate(_vipPrize > 0 ? qint64(_vipPrize) : 0);
    return reached;
}

void Quest::copyKeys(const QJsonObject& record)
{
    // Presence is tested for each key, since reading an absent one would overwrite the stored
    // value with a default.
    const auto has = [&record](const char* key) { return record.contains(QLatin1String(key)); };
    const auto value = [&record](const char* key) { return record.value(QLatin1String(key)); };
    if (has("id"))
        setObservable(this, _id, JsonValues::toInt(value("id")), &Quest::idChanged);
    if (has("iconUri"))
        setObservable(this, _iconUri, JsonValues::toText(value("iconUri")), &Quest::iconUriChanged);
    if (has("description"))
        setObservable(this, _description, textOf(value("description")), &Quest::descriptionChanged);
    if (has("status"))
        setStatus(Status(JsonValues::toInt(value("status"))));
    if (has("winCount"))
        setObservable(this, _winCount, JsonValues::toInt(value("winCount")), &Quest::winCountChanged);
    if (has("count"))
        setObservable(this, _count, JsonValues::toInt(value("count")), &Quest::countChanged);
    if (has("endTime"))
        setObservableNumber(this, _endTime, numberOf(value("endTime")), &Quest::endTimeChanged);
    if (has("moneyPrize"))
        setObservable(this, _moneyPrize, JsonValues::toInt(value("moneyPrize")), &Quest::moneyPrizeChanged);
    if (has("vipPrize"))
        setObservableNumber(this, _vipPrize, numberOf(value("vipPrize")), &Quest::vipPrizeChanged);
    if (has("info")) {
        // Remembered apart from the text, because the sorting of quests tells an empty link from
        // none.
        _hasInfo = true;
        setObservable(this, _info, JsonValues::toText(value("info")), &Quest::infoChanged);
    }
}

// The time left runs down a whole second at a time and keeps what is left below a second.
void Quest::startCountDown()
{
    _timer->reset();
    // With 90500 ms the timer gets 90 ticks and the time left ends at 500; with 500 ms it stays at
    // 500 and no timer starts.
    setEndDate(qint64(_endTime));
    // A repeat count of 0 would tick for ever.
    const int ticks = _endTime > 0 ? int(std::trunc(_endTime / TICK_MS)) : 0;
    if (ticks <= 0)
        return;
    _timer->setRepeatCount(ticks);
    _timer->start();
}

bool Quest::isCountingDown() const
{
    return _timer->running();
}

void Quest::setStatus(Status status)
{
    setObservable(this, _status, status, &Quest::statusChanged);
}

void Quest::setEndDate(qint64 ms)
{
    setObservable(this, _endDate, ms, &Quest::endDateChanged);
}

void Quest::setVipDate(qint64 ms)
{
    setObservable(this, _vipDate, ms, &Quest::vipDateChanged);
}

QString Quest::localText() const
{
    if (_description.isEmpty())
        return {};
    return SLocals::getInstance()->getFromJSON(_description).toString();
}

QString Quest::name() const
{
    // From "A?B?C" the name is "A", the post text "B" and the confirmation "C".
    return SLocals::getInstance()->getStringBeforeFirstQuestion(localText());
}

QString Quest::postText() const
{
    return SLocals::getInstance()->getStringAfterFirstAndBeforeLastQuestion(localText());
}

QString Quest::postConfirmation() const
{
    return SLocals::getInstance()->getStringAfterLastQuestion(localText());
}
