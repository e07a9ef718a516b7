#pragma once

#include <QDate>
#include <QElapsedTimer>

// The server's calendar day. It starts at a given date (today unless set) and then follows the
// real days, or, with a day length, counts one day per that many milliseconds since the start.
class ServerDay
{
public:
    ServerDay(const QDate& start, qint64 dayMs);

    QDate today() const;

private:
    const QDate _start;
    const QDate _realStart;
    const qint64 _dayMs; // 0: real days
    QElapsedTimer _sinceStart;
};
