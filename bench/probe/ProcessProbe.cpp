/*
 * Observes a Qt Quick window from inside its process and prints lines that start with "probe" to
 * standard output. An event filter finds the window, whose render signals then drive the frame
 * counts, recordings and callbacks. These signals arrive on the render thread while the rest runs
 * on the main thread, so the frame state they share is guarded by _framesLock, and callbacks are
 * queued back to the main thread. After the first frame the owner calls reportReady(), where the
 * mode decides between ending, measuring an idle period and emitting ready().
 */
#include "ProcessProbe.h"

#include "BenchClock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>
#include <utility>

namespace {
constexpr int DEFAULT_IDLE_S = 30;
constexpr int DEFAULT_SETTLE_MS = 3000;

// The fallback covers a variable that is unset or not a whole number; an explicit 0 is kept.
int environmentNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}
}

namespace {
// The field is passed with its colon, and the number is the first word after it: "VmRSS:   51200
// kB" gives 51200. A file that does not open or a field that is absent gives -1.
qint64 statusKb(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}
}

qint64 ProcessProbe::peakResidentKb()
{
    return statusKb("VmHWM:");
}

qint64 ProcessProbe::residentKb()
{
    return statusKb("VmRSS:");
}

// User and system time of the whole process, with all its threads, so the render thread's work is
// included.
qint64 ProcessProbe::cpuTimeNs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ns = [](const timeval& t) { return qint64(t.tv_sec) * 1000000000 + qint64(t.tv_usec) * 1000; };
    return ns(usage.ru_utime) + ns(usage.ru_stime);
}

bool ProcessProbe::requested()
{
    return !qEnvironmentVariableIsEmpty("TW_PROBE");
}

ProcessProbe::ProcessProbe(QObject* parent)
    : QObject(parent), _mode(qEnvironmentVariable("TW_PROBE"))
{
    // Every event of the main thread passes here until the first window shows, so the probe is on
    // the window before its first frame whoever creates it.
    qApp->installEventFilter(this);
}

bool ProcessProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        if (auto* window = qobject_cast<QQuickWindow*>(watched)) {
            qApp->removeEventFilter(this);
            attach(window);
        }
    }
    // The event is only observed, and false lets it go on to its receiver.
    return false;
}

void ProcessProbe::attach(QQuickWindow* window)
{
    _window = window;
    // Emitted on the render thread: the time is taken there, the rest runs on the main thread.
    connect(window, &QQuickWindow::frameSwapped, this, [this] { onFrameSwapped(); }, Qt::DirectConnection);
    // The main thread waits while the render thread synchronises: what it changed before is in
    // the frame being made.
    connect(window, &QQuickWindow::afterSynchronizing, this, [this] { onSynchronized(); }, Qt::DirectConnection);
}

// A callback passes through two queues. It waits in _awaitingSync for the next synchronisation,
// then in _awaitingSwap for the swap after it. A swap of a frame synchronised before the call
// therefore does not set it off, as that frame cannot hold the change being timed.
void ProcessProbe::whenNextFrameShows(std::function<void(qint64 swappedNs)> shown)
{
    QMutexLocker lock(&_framesLock);
    _awaitingSync.append(std::move(shown));
}

void ProcessProbe::whenFrameShowing(std::function<bool()> holds, std::function<void(qint64 swappedNs)> shown)
{
    QMutexLocker lock(&_framesLock);
    _showing = std::move(holds);
    _whenShowing = std::move(shown);
}

void ProcessProbe::onSynchronized()
{
    QMutexLocker lock(&_framesLock);
    _awaitingSwap += std::exchange(_awaitingSync, {});
    // The condition is tested on the render thread with _framesLock held, at a moment when the
    // main thread stands still and the items can be read. Clearing it makes the callback fire
    // once.
    if (_showing && _showing()) {
        _showing = nullptr;
        _awaitingSwap.append(std::exchange(_whenShowing, nullptr));
    }
}

void ProcessProbe::onFrameSwapped()
{
    const qint64 now = BenchClock::monotonicNs();
    QMutexLocker lock(&_framesLock);
    ++_swapCount;
    if (_recording)
        _frames.append(now);
    // The swap time travels with the queued call, so a busy main thread delays the callback but
    // does not alter the figure.
    for (auto& shown : std::exchange(_awaitingSwap, {}))
        QMetaObject::invokeMethod(this, [now, shown = std::move(shown)] { shown(now); }, Qt::QueuedConnection);
    if (_firstFrameSeen)
        return;
    _firstFrameSeen = true;
    std::printf("probe frame1 %lld\n", static_cast<long long>(now));
    std::fflush(stdout);
    QMetaObject::invokeMethod(this, [this] { emit firstFrame(); }, Qt::QueuedConnection);
}

void ProcessProbe::report(const QByteArray& line)
{
    std::printf("probe %s\n", line.constData());
    // The process ends through _exit(), which does not flush stdio, so a line still in the buffer
    // would be lost.
    std::fflush(stdout);
}

void ProcessProbe::reportReady()
{
    report("ready " + QByteArray::number(BenchClock::monotonicNs()));
    report("hwm " + QByteArray::number(peakResidentKb()));
    if (_mode == QLatin1String("startup")) {
        finish();
        return;
    }
    // Any mode whose name ends in "idle" comes here. The screen is opened first and given the
    // settle time, which keeps the cost of opening it out of the measurement.
    if (_mode.endsWith(QLatin1String("idle"))) {
        if (_beforeIdle)
            _beforeIdle();
        after(environmentNumber("TW_PROBE_SETTLE_MS", DEFAULT_SETTLE_MS), [this] { measureIdle(); });
        return;
    }
    emit ready();
}

void ProcessProbe::measureIdle()
{
    const qint64 cpuStart = cpuTimeNs();
    const qint64 wallStart = BenchClock::monotonicNs();
    qint64 swapsStart = 0;
    {
        QMutexLocker lock(&_framesLock);
        swapsStart = _swapCount;
    }
    after(environmentNumber("TW_PROBE_IDLE_S", DEFAULT_IDLE_S) * 1000, [=, this] {
        qint64 swaps = 0;
        {
            QMutexLocker lock(&_framesLock);
            swaps = _swapCount - swapsStart;
        }
        // The line holds CPU time, elapsed time and swaps: 0.9 s of CPU in 30 s at 12 frames a
        // second reads about "idle 900000000 30000000000 360". It is made before _idleDetail runs,
        // so that call's own work is not counted.
        report("idle " + QByteArray::number(cpuTimeNs() - cpuStart) + ' ' + QByteArray::number(BenchClock::monotonicNs() - wallStart)
               + ' ' + QByteArray::number(swaps));
        if (_idleDetail)
            report("running " + _idleDetail());
        report("hwm " + QByteArray::number(peakResidentKb()));
        finish();
    });
}

void ProcessProbe::startRecordingFrames()
{
    QMutexLocker lock(&_framesLock);
    _frames.clear();
    _recording = true;
}

QList<qint64> ProcessProbe::stopRecordingFrames()
{
    QMutexLocker lock(&_framesLock);
    _recording = false;
    // Hands over the recorded times and leaves the list empty in one step under the lock, so the
    // render thread cannot append in between.
    return std::exchange(_frames, {});
}

void ProcessProbe::after(int ms, std::function<void()> next)
{
    QTimer::singleShot(ms, this, std::move(next));
}

void ProcessProbe::finish()
{
    report("done");
    // The measured process has nothing left to give; tearing the client down is not measured.
    _exit(0);
}
