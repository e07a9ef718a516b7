/*
 * Steps movie clips, grouped by frame rate, with one timer for each rate. add() puts a clip in its
 * group and starts the timer if it is not running; each timeout advances the group and schedules
 * the next frame, until no clip is left. Frame times are counted from the start of the rate, so
 * the start time and the frame count must be reset together.
 */
#include "platform/FrameTicker.h"

#include "logs/Guard.h"
#include "platform/Clock.h"
#include "platform/art/MovieClip.h"

namespace {
// When frame n of a rate is due, in ms after the rate started.
qint64 frameDueMs(qint64 frame, int framesPerSecond)
{
    // Rounded up, so a frame is not due early: at 30 a second, frames 1, 2 and 3 fall at 34, 67
    // and 100 ms.
    return (frame * 1000 + framesPerSecond - 1) / framesPerSecond;
}
}

FrameTicker* FrameTicker::get()
{
    static FrameTicker* ticker = new FrameTicker();
    return ticker;
}

void FrameTicker::add(MovieClip* clip)
{
    const int framesPerSecond = clip->frameRate();
    Rate& rate = rateOf(framesPerSecond);
    if (rate.clips.contains(clip))
        return;
    rate.clips.append(clip);
    if (!rate.timer->isActive())
        startRate(framesPerSecond, rate);
}

void FrameTicker::remove(MovieClip* clip)
{
    // Searches each rate, so a clip is found even if its frame rate has changed since it was
    // added.
    for (auto& [framesPerSecond, rate] : _rates) {
        rate.clips.removeAll(clip);
        rate.clips.removeAll(nullptr);
        if (rate.clips.isEmpty())
            rate.timer->stop();
    }
}

void FrameTicker::tick()
{
    // A list of its own, so stepping a clip may add or remove clips.
    QList<QPointer<MovieClip>> all;
    for (const auto& [framesPerSecond, rate] : _rates)
        all += rate.clips;
    advanceClips(all);
}

int FrameTicker::playingCount() const
{
    int count = 0;
    for (const auto& [framesPerSecond, rate] : _rates)
        count += int(rate.clips.size());
    return count;
}

int FrameTicker::runningTimers() const
{
    int count = 0;
    for (const auto& [framesPerSecond, rate] : _rates)
        count += rate.timer->isActive() ? 1 : 0;
    return count;
}

FrameTicker::Rate& FrameTicker::rateOf(int framesPerSecond)
{
    // The reference stays good when other rates are added, since a std::map does not move its
    // elements.
    Rate& rate = _rates[framesPerSecond];
    if (!rate.timer) {
        rate.timer = new Timer(this);
        // Single-shot, because the gaps between frames differ: 34, 33 and 33 ms at 30 a second.
        rate.timer->setSingleShot(true);
        connect(rate.timer, &Timer::timeout, this, [this, framesPerSecond] { advance(framesPerSecond); });
    }
    return rate;
}

void FrameTicker::startRate(int framesPerSecond, Rate& rate)
{
    rate.startMs = Clock::get()->nowMs();
    rate.frames = 0;
    scheduleNext(framesPerSecond, rate);
}

void FrameTicker::scheduleNext(int framesPerSecond, Rate& rate)
{
    const qint64 now = Clock::get()->nowMs();
    qint64 due = rate.startMs + frameDueMs(rate.frames + 1, framesPerSecond);
    // At 20 a second, if frame 1 is done only at 180 ms, frame 2, due at 100 ms, moves to 230 ms.
    if (due < now) {
        // Behind (a busy event loop): go on from now rather than catch up in a burst.
        rate.startMs = now;
        rate.frames = 0;
        due = now + frameDueMs(1, framesPerSecond);
    }
    rate.timer->start(int(due - now));
}

void FrameTicker::advance(int framesPerSecond)
{
    Rate& rate = _rates[framesPerSecond];
    rate.frames++;
    advanceClips(rate.clips);
    rate.clips.removeAll(nullptr);
    if (!rate.clips.isEmpty() && !rate.timer->isActive())
        scheduleNext(framesPerSecond, rate);
}

void FrameTicker::advanceClips(const QList<QPointer<MovieClip>>& clips)
{
    for (const QPointer<MovieClip>& clip : clips) {
        if (clip && clip->isPlaying())
            guarded("FrameTicker.advance", [&] { clip->advanceFrame(); });
    }
}
