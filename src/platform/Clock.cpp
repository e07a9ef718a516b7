/*
 * Gives the time, either the system's or a manual one, and runs timers on it. In real time a Timer
 * works through a QTimer; in manual time it enters itself in the clock's ordered schedule. There
 * advance() takes out one due entry after another, moves the time to it, calls the hook and then
 * fires the timer.
 */
#include "platform/Clock.h"

#include "logs/Guard.h"

#include <QDateTime>

Clock* Clock::get()
{
    static Clock clock;
    return &clock;
}

qint64 Clock::nowMs() const
{
    return _manual ? _nowMs : QDateTime::currentMSecsSinceEpoch();
}

void Clock::useManual(qint64 startMs)
{
    _manual = true;
    _nowMs = startMs;
}

void Clock::setNow(qint64 ms)
{
    _nowMs = ms;
}

void Clock::advance(qint64 ms)
{
    const qint64 target = _nowMs + ms;
    while (!_due.empty() && _due.begin()->first.first <= target) {
        auto first = _due.begin();
        QPointer<Timer> timer = first->second;
        // An entry can be overdue after setNow(), and the time must not run back to it.
        _nowMs = std::max(_nowMs, first->first.first);
        // Taken out before the timer fires, because firing may change the schedule.
        _due.erase(first);
        if (_advanceHook)
            _advanceHook();
        if (timer)
            timer->fire();
    }
    _nowMs = target;
    if (_advanceHook)
        _advanceHook();
}

void Clock::schedule(Timer* timer, qint64 dueMs)
{
    // The sequence number makes timers due at the same moment fire in the order they were
    // scheduled.
    _due.emplace(std::make_pair(dueMs, _sequence++), timer);
}

void Clock::unschedule(Timer* timer)
{
    for (auto it = _due.begin(); it != _due.end();) {
        if (it->second == timer || !it->second)
            it = _due.erase(it);
        else
            ++it;
    }
}

Timer::Timer(QObject* parent) : QObject(parent)
{
    // A coarse timer may fire up to 5 % early: a state decided by the clock when it fires (a
    // tournament's status, the moment a shot goes out) would then be read a moment too soon.
    _real.setTimerType(Qt::PreciseTimer);
    connect(&_real, &QTimer::timeout, this, &Timer::fire);
}

Timer::~Timer()
{
    if (_active && Clock::get()->isManual())
        Clock::get()->unschedule(this);
}

void Timer::start(int ms)
{
    _intervalMs = ms;
    start();
}

void Timer::start()
{
    stop();
    _active = true;
    Clock* clock = Clock::get();
    if (clock->isManual()) {
        clock->schedule(this, clock->nowMs() + _intervalMs);
    } else {
        _real.setSingleShot(_singleShot);
        _real.start(_intervalMs);
    }
}

void Timer::stop()
{
    if (!_active)
        return;
    _active = false;
    _real.stop();
    if (Clock::get()->isManual())
        Clock::get()->unschedule(this);
}

void Timer::fire()
{
    if (_singleShot) {
        // Cleared before the signal goes out, so a handler may start the timer again.
        _active = false;
        _real.stop();
    } else if (Clock::get()->isManual()) {
        // At least 1 ms on, or a repeating timer of interval 0 would stay due and advance() would
        // not end.
        Clock::get()->schedule(this, Clock::get()->nowMs() + std::max(1, _intervalMs));
    }
    guarded("Timer.timeout", [this] { emit timeout(); });
}

Timer* Timer::singleShot(int ms, QObject* context, std::function<void()> call)
{
    auto* timer = new Timer(context);
    timer->setSingleShot(true);
    QObject::connect(timer, &Timer::timeout, timer, [timer, call = std::move(call)] {
        call();
        timer->deleteLater();
    });
    timer->start(ms);
    return timer;
}
