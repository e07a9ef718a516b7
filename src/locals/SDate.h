#pragma once

#include "locals/TotalTime.h"

#include <QDateTime>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// Dates and durations as the texts the player sees or the log records, in the dictionary's words.
// A duration is given as its length in milliseconds.
class SDate : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static constexpr qint64 DAY_MS = 86400000;
    static constexpr qint64 HOUR_MS = 3600000;
    static constexpr qint64 MINUTE_MS = 60000;
    static constexpr qint64 SECOND_MS = 1000;

    static SDate* getInstance();
    static SDate* create(QQmlEngine*, QJSEngine*);

    // Every field in UTC: today "todayAt hh:mm", another day "d month hh:mm", another year "d month yyyy".
    Q_INVOKABLE QString getDateTimeStringUTC(const QDateTime& date) const;
    Q_INVOKABLE QString getTotalTimeString(qint64 durationMs, bool hours = true, bool minutes = true,
                                           bool seconds = true, bool milliseconds = false) const;
    TotalTime getTotalTime(qint64 durationMs) const;
    Q_INVOKABLE QString get2DigitsTimeString(qint64 n) const;
    // A server time (milliseconds since 1970 UTC, as a number or a text, or a date text) moved
    // later by the device's distance east of UTC at that date; an invalid date when unreadable.
    Q_INVOKABLE QDateTime getDateTimezoneOffset(const QVariant& value) const;

private:
    SDate() = default;
    QString part(qint64 count, const QString& unit) const;
    static QDateTime readServerTime(const QVariant& value);
};
