#pragma once

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <functional>

// Reports, on standard output, what the bench runner reads of a whole process: when the first
// frame of its window was swapped, when the process reached the state the run waits for, its
// peak resident memory, its CPU time while idle and the intervals between frames. Every line
// starts with "probe "; times are CLOCK_MONOTONIC nanoseconds, the clock the runner reads when it
// starts the process.
//
// The mode comes from the environment: TW_PROBE=startup (report and quit once ready), idle or
// another mode ending in "idle" (then measure TW_PROBE_IDLE_S seconds of CPU time after
// TW_PROBE_SETTLE_MS), or a mode of the process's own, which goes on from ready().
class ProcessProbe : public QObject
{
    Q_OBJECT
public:
    static qint64 peakResidentKb();
    // The resident memory now (VmRSS).
    static qint64 residentKb();
    static qint64 cpuTimeNs();
    // Whether TW_PROBE asks for a probe in this process.
    static bool requested();

    explicit ProcessProbe(QObject* parent = nullptr);

    QString mode() const { return _mode; }
    QQuickWindow* window() const { return _window; }
    // The state the run waits for has been reached: reports it and goes on with the mode.
    void reportReady();
    // Frames swapped from now on are kept, for frameIntervals().
    void startRecordingFrames();
    QList<qint64> stopRecordingFrames();
    // Calls `shown` (on the main thread) with the moment the first frame that holds what the main
    // thread changed before this call was swapped: the next frame synchronised from now on.
    void whenNextFrameShows(std::function<void(qint64 swappedNs)> shown);
    // Calls `shown` (on the main thread) with the moment the first frame synchronised while
    // `holds` is true was swapped. `holds` runs on the render thread at each synchronisation,
    // while the main thread waits, so it may read the scene.
    void whenFrameShowing(std::function<bool()> holds, std::function<void(qint64 swappedNs)> shown);
    void report(const QByteArray& line);
    // Waits `ms` of real time, then calls `next`.
    void after(int ms, std::function<void()> next);
    void finish();
    // What the process adds to its idle report: a line after "idle ..." that says what was running.
    void setIdleDetail(std::function<QByteArray()> detail) { _idleDetail = std::move(detail); }
    // What the process does once ready in an idle mode, before the settling time: opens the
    // screen to be measured.
    void setBeforeIdle(std::function<void()> action) { _beforeIdle = std::move(action); }

signals:
    void firstFrame();
    void ready();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void attach(QQuickWindow* window);
    void onFrameSwapped();
    void onSynchronized();
    void measureIdle();

    QString _mode;
    QPointer<QQuickWindow> _window;
    QMutex _framesLock;
    bool _recording = false;
    bool _firstFrameSeen = false;
    QList<qint64> _frames;
    qint64 _swapCount = 0;
    std::function<QByteArray()> _idleDetail;
    std::function<void()> _beforeIdle;
    // Waiting for the next synchronisation, then for the swap of the frame it made.
    QList<std::function<void(qint64)>> _awaitingSync;
    QList<std::function<void(qint64)>> _awaitingSwap;
    std::function<bool()> _showing;
    std::function<void(qint64)> _whenShowing;
};
