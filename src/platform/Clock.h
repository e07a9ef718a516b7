#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <map>

class Timer;

// The one source of time of the client. Real by default; a test switches it to manual mode and
// steps it with advance(), which fires every due Timer in order of its due time.
class Clock
{
public:
    static Clock* get();

    qint64 nowMs() const;
    bool isManual() const { return _manual; }

    // Test side: stop real time at startMs and drive every Timer by advance().
    void useManual(qint64 startMs = 1700000000000);
    void advance(qint64 ms);
    void setNow(qint64 ms);
    // Called after every step of advance(), so animations follow the clock.
    void setAdvanceHook(std::function<void()> hook) { _advanceHook = std::move(hook); }

private:
    friend class Timer;
    Clock() = default;
    void schedule(Timer* timer, qint64 dueMs);
    void unschedule(Timer* timer);

    bool _manual = false;
    qint64 _nowMs = 0;
    quint64 _sequence = 0;
    std::function<void()> _advanceHook;
    std::multimap<std::pair<qint64, quint64>, QPointer<Timer>> _due;
};

// A timer with an interval, single-shot or repeating, that follows Clock: a precise QTimer in real
// time, never firing before its time; an entry in the clock's schedule in manual time.
class Timer : public QObject
{
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);
    ~Timer() override;

    void setInterval(int ms) { _intervalMs = ms; }
    int interval() const { return _intervalMs; }
    void setSingleShot(bool singleShot) { _singleShot = singleShot; }
    bool isSingleShot() const { return _singleShot; }
    bool isActive() const { return _active; }

    void start();
    void start(int ms);
    void stop();

    // A delayed call that dies with its context; returns the timer so the caller can cancel it.
    static Timer* singleShot(int ms, QObject* context, std::function<void()> call);

signals:
    void timeout();

private:
    friend class Clock;
    void fire();

    QTimer _real;
    int _intervalMs = 0;
    bool _singleShot = false;
    bool _active = false;
};
