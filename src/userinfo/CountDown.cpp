/*
 * Turns an end date into a number of whole seconds once, then counts timer ticks without looking
 * at the clock again.
 */
#include "userinfo/CountDown.h"

#include "logs/Guard.h"
#include "platform/Clock.h"

#include <limits>

CountDown::CountDown(QObject* parent)
    : QObject(parent),
      _timer(new Timer(this))
{
    _timer->setInterval(TICK_MS);
    connect(_timer, &Timer::timeout, this, [this] { guarded("CountDown.onTick", [this] { onTick(); }); });
}

bool CountDown::setEnd(const QDateTime& end)
{
    if (!end.isValid() || end.toMSecsSinceEpoch() <= 0) {
        stop();
        return false;
    }
    const qint64 remainingMs = end.toMSecsSinceEpoch() - Clock::get()->nowMs();
    if (remainingMs < TICK_MS) {
        stop();
        return false;
    }
    // The part second is dropped: 2500 ms left gives 2, so tick sends 1000, then 0, and finished
    // follows.
    _secondsLeft = int(qMin<qint64>(remainingMs / TICK_MS, std::numeric_limits<int>::max()));
    _timer->start();
    return true;
}

bool CountDown::isRunning() const
{
    return _timer->isActive();
}

void CountDown::stop()
{
    _timer->stop();
    _secondsLeft = 0;
}

void CountDown::onTick()
{
    --_secondsLeft;
    emit tick(qint64(_secondsLeft) * TICK_MS);
    if (_secondsLeft > 0)
        return;
    // Stops before finished is emitted, so a handler may call setEnd() and the new count-down
    // survives.
    stop();
    emit finished();
}
