#include "ServerDay.h"

ServerDay::ServerDay(const QDate& start, qint64 dayMs)
    : _start(start.isValid() ? start : QDate::currentDate())
    , _realStart(QDate::currentDate())
    , _dayMs(dayMs)
{
    _sinceStart.start();
}

QDate ServerDay::today() const
{
    const qint64 days = _dayMs > 0 ? _sinceStart.elapsed() / _dayMs : _realStart.daysTo(QDate::currentDate());
    return _start.addDays(days);
}
