/*
 * Counts the timeouts of a child Timer and stops it when the repeat count is reached; a repeat
 * count of 0 never completes. Stopping keeps the count, so a later start() goes on from it.
 */
#include "platform/RepeatTimer.h"

#include "global/Observable.h"
#include "platform/Clock.h"

RepeatTimer::RepeatTimer(int delayMs, QObject* parent) : QObject(parent), _delayMs(delayMs), _timer(new Timer(this))
{
    _timer->setInterval(delayMs);
    connect(_timer, &Timer::timeout, this, &RepeatTimer::onTick);
}

void RepeatTimer::setRepeatCount(int count)
{
    setObservable(this, _repeatCount, count, &RepeatTimer::repeatCountChanged);
}

bool RepeatTimer::running() const
{
    return _timer->isActive();
}

void RepeatTimer::start()
{
    if (running())
        return;
    _timer->start();
    emit runningChanged();
}

void RepeatTimer::stop()
{
    if (!running())
        return;
    _timer->stop();
    emit runningChanged();
}

void RepeatTimer::reset()
{
    stop();
    setObservable(this, _currentCount, 0, &RepeatTimer::currentCountChanged);
}

void RepeatTimer::onTick()
{
    setObservable(this, _currentCount, _currentCount + 1, &RepeatTimer::currentCountChanged);
    emit timer();
    // Tested after the handlers of timer() have run: a reset() in one of them puts the count at 0
    // and prevents completion. Using >= also completes when the repeat count was lowered below the
    // current count.
    if (_repeatCount > 0 && _currentCount >= _repeatCount) {
        stop();
        emit timerComplete();
    }
}
