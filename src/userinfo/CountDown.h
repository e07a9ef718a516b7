#pragma once

#include <QDateTime>
#include <QObject>

class Timer;

// A count-down in whole seconds toward an end date, ticking once a second on the client's clock.
class CountDown : public QObject
{
    Q_OBJECT
public:
    static constexpr int TICK_MS = 1000;

    explicit CountDown(QObject* parent = nullptr);

    // Starts the count-down toward end, restarting it from its beginning if it runs, or stops it
    // when there is no whole second left. Returns whether it runs.
    bool setEnd(const QDateTime& end);
    bool isRunning() const;
    int secondsLeft() const { return _secondsLeft; }

signals:
    // The seconds still to go after this tick, as milliseconds.
    void tick(qint64 leftMs);
    void finished();

private:
    void stop();
    void onTick();

    Timer* _timer;
    int _secondsLeft = 0;
};
