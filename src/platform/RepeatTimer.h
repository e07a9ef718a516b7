#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class Timer;

// A timer with a period and a repeat count: it ticks once per period and completes after its
// last tick. Screens compute what is left as repeatCount - currentCount.
class RepeatTimer : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int delay READ delay CONSTANT)
    Q_PROPERTY(int repeatCount READ repeatCount NOTIFY repeatCountChanged)
    Q_PROPERTY(int currentCount READ currentCount NOTIFY currentCountChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
public:
    explicit RepeatTimer(int delayMs, QObject* parent = nullptr);

    int delay() const { return _delayMs; }
    int repeatCount() const { return _repeatCount; }
    void setRepeatCount(int count);
    int currentCount() const { return _currentCount; }
    bool running() const;

    void start();
    void stop();
    // Stops and counts from 0 again.
    void reset();

signals:
    void repeatCountChanged();
    void currentCountChanged();
    void runningChanged();
    void timer();
    void timerComplete();

private:
    void onTick();

    const int _delayMs;
    int _repeatCount = 0;
    int _currentCount = 0;
    Timer* _timer;
};
