/*
 * Turns instants and durations into texts for QML and the log, worded by the dictionary. A
 * duration is first split by getTotalTime into whole units, and getTotalTimeString then shows the
 * largest non-zero unit with at most the next one down. The words are read from SLocals under
 * composed keys at the moment of the call, so a text already handed out does not follow a later
 * change of locale. The current day comes from Clock and is compared in UTC.
 */
#include "locals/SDate.h"

#include "locals/SLocals.h"
#include "platform/Clock.h"

#include <QJSEngine>
#include <QTimeZone>

namespace {

// Floor division, so that a negative duration splits the way a positive one does.
qint64 floorDiv(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    // Integer division cuts toward zero, so -1 / 86400000 gives 0; a remainder with opposite signs
    // takes one off and gives day -1.
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

} // namespace

SDate* SDate::getInstance()
{
    static SDate* instance = new SDate();
    return instance;
}

SDate* SDate::create(QQmlEngine*, QJSEngine*)
{
    // Without this the QML engine would take ownership of the shared object and delete it with
    // itself.
    QJSEngine::setObjectOwnership(getInstance(), QJSEngine::CppOwnership);
    return getInstance();
}

QString SDate::getDateTimeStringUTC(const QDateTime& date) const
{
    const QDateTime utc = date.toUTC();
    const QDate day = utc.date();
    const QDate today = QDateTime::fromMSecsSinceEpoch(Clock::get()->nowMs(), QTimeZone::utc()).date();
    SLocals* locals = SLocals::getInstance();
    // QDate counts months from 1 and the keys from 0: January reads "m0", December "m11".
    const QString dayAndMonth = QString::number(day.day()) + QLatin1Char(' ') + locals->text(QStringLiteral("m") + QString::number(day.month() - 1));
    const QString clock = get2DigitsTimeString(utc.time().hour()) + QLatin1Char(':') + get2DigitsTimeString(utc.time().minute());
    if (day.year() != today.year())
        return dayAndMonth + QLatin1Char(' ') + QString::number(day.year()).rightJustified(4, QLatin1Char('0'));
    if (day != today)
        return dayAndMonth + QLatin1Char(' ') + clock;
    return locals->text(QStringLiteral("todayAt")) + QLatin1Char(' ') + clock;
}

TotalTime SDate::getTotalTime(qint64 durationMs) const
{
    TotalTime split;
    split.date = QDateTime::fromMSecsSinceEpoch(durationMs, QTimeZone::utc());
    split.time = durationMs;
    // Flooring keeps the rest between 0 and DAY_MS - 1, so only the days can be negative: -1 ms
    // splits into -1 day, 23 h, 59 min, 59 s and 999 ms.
    split.days = floorDiv(durationMs, DAY_MS);
    qint64 rest = durationMs - split.days * DAY_MS;
    split.hours = rest / HOUR_MS;
    rest -= split.hours * HOUR_MS;
    split.minutes = rest / MINUTE_MS;
    rest -= split.minutes * MINUTE_MS;
    split.seconds = rest / SECOND_MS;
    split.milliseconds = rest - split.seconds * SECOND_MS;
    return split;
}

QString SDate::getTotalTimeString(qint64 durationMs, bool hours, bool minutes, bool seconds, bool milliseconds) const
{
    // A time that has already run out has nothing left to show.
    const TotalTime t = getTotalTime(std::max<qint64>(durationMs, 0));
    // Only the direct neighbour is tried as the second unit: 1 day, 0 hours and 30 minutes shows
    // the day alone.
    const auto withNext = [this](const QString& first, bool shown, qint64 count, const QString& unit) {
        return shown && count > 0 ? first + QLatin1Char(' ') + part(count, unit) : first;
    };
    if (t.days > 0)
        return withNext(part(t.days, QStringLiteral("day")), hours, t.hours, QStringLiteral("hour"));
    // With hours off, less than a day reads as zero days, whereas the switches further down give
    // an empty text.
    if (!hours)
        return QStringLiteral("0 ") + SLocals::getInstance()->suffix(QStringLiteral("day"), 0);
    if (t.hours > 0)
        return withNext(part(t.hours, QStringLiteral("hour")), minutes, t.minutes, QStringLiteral("minute"));
    if (!minutes)
        return {};
    if (t.minutes > 0)
        return withNext(part(t.minutes, QStringLiteral("minute")), seconds, t.seconds, QStringLiteral("second"));
    if (!seconds)
        return {};
    if (t.seconds > 0)
        return part(t.seconds, QStringLiteral("second"));
    if (milliseconds && t.milliseconds > 0)
        return part(t.milliseconds, QStringLiteral("millisecond"));
    return {};
}

QString SDate::part(qint64 count, const QString& unit) const
{
    return QString::number(count) + QLatin1Char(' ') + SLocals::getInstance()->suffix(unit, double(count));
}

QString SDate::get2DigitsTimeString(qint64 n) const
{
    // Zero and negative numbers become "00"; from 100 on, all the digits stay.
    if (n <= 0)
        return QStringLiteral("00");
    if (n < 10)
        return QLatin1Char('0') + QString::number(n);
    return QString::number(n);
}

QDateTime SDate::getDateTimezoneOffset(const QVariant& value) const
{
    const QDateTime instant = readServerTime(value);
    if (!instant.isValid())
        return {};
    // The offset is the one in force at that instant, daylight saving included: three hours east,
    // 12:00 UTC comes back as 15:00 UTC.
    const int offsetSeconds = QTimeZone::systemTimeZone().offsetFromUtc(instant);
    return instant.addSecs(offsetSeconds).toUTC();
}

QDateTime SDate::readServerTime(const QVariant& value)
{
    bool isNumber = false;
    const double ms = value.toDouble(&isNumber);
    // A text of digits counts as a number too, so "2024" is 2024 ms after the epoch and not a
    // year.
    if (isNumber)
        return QDateTime::fromMSecsSinceEpoch(qint64(ms), QTimeZone::utc());
    // A date text without a zone is read as the device's local time; the shift by the zone's
    // offset then makes it the same wall-clock time in UTC.
    const QString text = value.toString().trimmed();
    QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!date.isValid())
        date = QDateTime::fromString(text, Qt::RFC2822Date);
    return date;
}
