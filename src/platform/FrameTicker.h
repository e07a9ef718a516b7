#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <map>

class MovieClip;
class Timer;

// Drives the timelines of every playing clip. Clips of the same frame rate share one Timer
// and step together; the frames of a rate fall at exact multiples of 1000 / rate ms from the
// moment its first clip started. A rate with no playing clip has no running timer, so an idle
// client ticks nothing.
class FrameTicker : public QObject
{
    Q_OBJECT
public:
    static FrameTicker* get();

    void add(MovieClip* clip);
    void remove(MovieClip* clip);

    // One frame of every playing clip, whatever its rate (for tests and single-stepping).
    void tick();

    int playingCount() const;
    int runningTimers() const;

private:
    struct Rate
    {
        Timer* timer = nullptr;
        QList<QPointer<MovieClip>> clips;
        qint64 startMs = 0;
        qint64 frames = 0;
    };

    FrameTicker() = default;
    Rate& rateOf(int framesPerSecond);
    void startRate(int framesPerSecond, Rate& rate);
    void scheduleNext(int framesPerSecond, Rate& rate);
    void advance(int framesPerSecond);
    static void advanceClips(const QList<QPointer<MovieClip>>& clips);

    std::map<int, Rate> _rates;
};
