/*
 * Runs a Qt event loop on one epoll set. A turn delivers posted events, brings the set in line
 * with the notifiers registered or dropped since the last turn, waits until a descriptor is ready,
 * the wake descriptor is written or the earliest timer is due, then activates notifiers and fires
 * timers. Registering a notifier changes only the tables; the epoll calls for it wait for the next
 * turn. Handlers may register and unregister while a turn runs, so entries are looked up again
 * after control has been handed over.
 */
#include "EpollEventDispatcher.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSocketNotifier>
#include <QTimerEvent>
#include <cerrno>
#include <chrono>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

// Kept apart from any descriptor's key: a descriptor's key holds the descriptor in its low half.
constexpr quint64 WAKE_KEY = ~quint64(0);

quint64 keyOf(int fd, quint32 generation)
{
    return quint64(generation) << 32 | quint32(fd);
}

// EPOLLHUP and EPOLLERR are absent because epoll reports them unasked.
quint32 eventsOf(QSocketNotifier* const (&notifiers)[3])
{
    quint32 events = 0;
    if (notifiers[QSocketNotifier::Read])
        events |= EPOLLIN;
    if (notifiers[QSocketNotifier::Write])
        events |= EPOLLOUT;
    if (notifiers[QSocketNotifier::Exception])
        events |= EPOLLPRI;
    return events;
}

bool isEmpty(QSocketNotifier* const (&notifiers)[3])
{
    return !notifiers[0] && !notifiers[1] && !notifiers[2];
}

}

// The wake descriptor is nonblocking because activateSockets reads it until nothing is left; a
// blocking one would hang the loop on the last read.
EpollEventDispatcher::EpollEventDispatcher(QObject* parent)
    : QAbstractEventDispatcher(parent)
    , _epoll(epoll_create1(EPOLL_CLOEXEC))
    , _wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (_epoll < 0 || _wake < 0)
        qFatal("EpollEventDispatcher: no epoll set or event descriptor (errno %d)", errno);
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.u64 = WAKE_KEY;
    epoll_ctl(_epoll, EPOLL_CTL_ADD, _wake, &event);
}

EpollEventDispatcher::~EpollEventDispatcher()
{
    close(_wake);
    close(_epoll);
}

bool EpollEventDispatcher::processEvents(QEventLoop::ProcessEventsFlags flags)
{
    emit awake();
    QCoreApplication::sendPostedEvents();
    // The exchange clears the flag, so one interrupt stops one turn, before its wait.
    if (_interrupted.exchange(false))
        return false;
    // Must follow the posted events, whose handlers may enable or disable notifiers, and precede
    // the wait, which sees only what the set holds.
    applyChanges();
    // An event posted from now on writes to the wake descriptor, so the wait cannot miss it.
    const bool mayWait = flags.testFlag(QEventLoop::WaitForMoreEvents);
    if (mayWait)
        emit aboutToBlock();
    epoll_event events[MAX_EVENTS];
    int count = epoll_wait(_epoll, events, MAX_EVENTS, mayWait ? waitMs() : 0);
    // A wait cut short by a signal counts as no ready descriptor, and the turn goes on to its
    // timers.
    if (count < 0) {
        if (errno != EINTR)
            qWarning("EpollEventDispatcher: epoll_wait failed (errno %d)", errno);
        count = 0;
    }
    if (mayWait)
        emit awake();
    bool handled = false;
    if (!flags.testFlag(QEventLoop::ExcludeSocketNotifiers))
        handled = activateSockets(events, count);
    // fireTimers stands first in the expression: after a handled socket the short circuit would
    // otherwise skip the timers.
    if (!flags.testFlag(QEventLoop::X11ExcludeTimers))
        handled = fireTimers() || handled;
    return handled;
}

bool EpollEventDispatcher::activateSockets(const epoll_event* events, int count)
{
    bool handled = false;
    for (int index = 0; index < count; ++index) {
        const quint64 key = events[index].data.u64;
        if (key == WAKE_KEY) {
            // Wake-ups add up in one counter, which a read returns and resets to 0; left unread,
            // it would keep later waits from blocking.
            quint64 value;
            while (read(_wake, &value, sizeof value) > 0) {
            }
            handled = true;
            continue;
        }
        const quint32 ready = events[index].events;
        const int fd = int(quint32(key));
        const quint32 generation = quint32(key >> 32);
        // Each notifier is looked up when its turn comes: a handler before it may have disabled it.
        for (const QSocketNotifier::Type type : {QSocketNotifier::Read, QSocketNotifier::Write, QSocketNotifier::Exception}) {
            // A hang-up wakes the read notifier and an error both reader and writer, though
            // eventsOf asks for neither.
            const bool wanted = type == QSocketNotifier::Read    ? ready & (EPOLLIN | EPOLLHUP | EPOLLERR)
                                : type == QSocketNotifier::Write ? ready & (EPOLLOUT | EPOLLERR)
                                                                 : ready & EPOLLPRI;
            if (!wanted)
                continue;
            // An event queued for generation 4 of a descriptor is dropped if a handler in this
            // batch closed it and registered the number anew as generation 5.
            const auto watched = _watched.constFind(fd);
            if (watched == _watched.constEnd() || watched->generation != generation || !watched->notifiers[type])
                continue;
            QEvent activation(QEvent::SockAct);
            QCoreApplication::sendEvent(watched->notifiers[type], &activation);
            handled = true;
        }
    }
    return handled;
}

// Due ids are copied out first, since handlers add to and erase from _due; this also limits a
// timer with interval 0, due again at once, to one shot a turn.
bool EpollEventDispatcher::fireTimers()
{
    const qint64 now = nowMs();
    QList<int> due;
    for (auto next = _due.begin(); next != _due.end() && next->first <= now; ++next)
        due.append(next->second);
    for (const int id : std::as_const(due)) {
        auto timer = _timers.find(id);
        // Stopped by a timer before it, or still in its handler in an outer turn.
        if (timer == _timers.end() || timer->firing || timer->dueMs > now)
            continue;
        // The pair is the set's key, so it goes out under the old due time before that changes.
        _due.erase({timer->dueMs, id});
        // With interval 100 and due at 1000, a turn at 1030 sets 1100, so lateness does not add
        // up; a turn at 1250 finds 1100 past too and sets 1350.
        timer->dueMs += timer->intervalMs;
        // A timer that fell behind by a whole interval goes on from now.
        if (timer->dueMs <= now && timer->intervalMs > 0)
            timer->dueMs = now + timer->intervalMs;
        _due.insert({timer->dueMs, id});
        timer->firing = true;
        QTimerEvent event(id);
        QCoreApplication::sendEvent(timer->object, &event);
        // The handler may have stopped this timer or made the hash move its entries, so the old
        // iterator is not reused.
        timer = _timers.find(id);
        if (timer != _timers.end())
            timer->firing = false;
    }
    return !due.isEmpty();
}

// -1 makes epoll_wait wait without limit; an overdue timer gives 0.
int EpollEventDispatcher::waitMs() const
{
    if (_due.empty())
        return -1;
    return int(std::clamp<qint64>(_due.begin()->first - nowMs(), 0, INT_MAX));
}

qint64 EpollEventDispatcher::nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void EpollEventDispatcher::registerSocketNotifier(QSocketNotifier* notifier)
{
    const int fd = int(notifier->socket());
    Watched& watched = _watched[fd];
    // A descriptor watched afresh may be a closed one's number again: events still waiting for
    // the old one must not reach the new one's notifiers.
    if (isEmpty(watched.notifiers)) {
        watched.generation = ++_generations;
        watched.rekeyed = true;
    }
    watched.notifiers[notifier->type()] = notifier;
    changed(fd, watched);
}

// An emptied entry stays in the table until applyChanges, which still needs inSet to know whether
// to take the descriptor out of the set. A slot that another notifier has taken over is left
// alone.
void EpollEventDispatcher::unregisterSocketNotifier(QSocketNotifier* notifier)
{
    const int fd = int(notifier->socket());
    const auto watched = _watched.find(fd);
    if (watched == _watched.end() || watched->notifiers[notifier->type()] != notifier)
        return;
    watched->notifiers[notifier->type()] = nullptr;
    changed(fd, *watched);
}

void EpollEventDispatcher::changed(int fd, Watched& watched)
{
    if (watched.changed)
        return;
    watched.changed = true;
    _changed.append(fd);
}

void EpollEventDispatcher::applyChanges()
{
    for (const int fd : std::as_const(_changed)) {
        const auto watched = _watched.find(fd);
        if (watched == _watched.end())
            continue;
        watched->changed = false;
        const quint32 wanted = eventsOf(watched->notifiers);
        const quint64 key = keyOf(fd, watched->generation);
        if (isEmpty(watched->notifiers)) {
            // A descriptor already closed has left the set by itself.
            if (watched->inSet)
                epoll_ctl(_epoll, EPOLL_CTL_DEL, fd, nullptr);
            _watched.erase(watched);
            continue;
        }
        // A write notifier enabled and disabled since the last turn ends here, with no system
        // call.
        if (watched->inSet == wanted && !watched->rekeyed)
            continue;
        watched->rekeyed = false;
        epoll_event event{};
        event.events = wanted;
        event.data.u64 = key;
        int done = epoll_ctl(_epoll, watched->inSet ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, fd, &event);
        // The set and the table disagree only about a descriptor closed and opened again.
        if (done != 0 && (errno == ENOENT || errno == EEXIST))
            done = epoll_ctl(_epoll, errno == ENOENT ? EPOLL_CTL_ADD : EPOLL_CTL_MOD, fd, &event);
        if (done != 0)
            qWarning("EpollEventDispatcher: cannot watch descriptor %d (errno %d)", fd, errno);
        // After a failure 0 is stored, so the next change tries to add the descriptor afresh.
        watched->inSet = done == 0 ? wanted : 0;
    }
    _changed.clear();
}

// Each timer stands in _timers, _timersOf and _due at once, and _due must hold exactly its dueMs
// or the erase by pair misses it. An id already in use is dropped first, so no old entry stays
// behind.
void EpollEventDispatcher::registerTimer(int timerId, qint64 interval, Qt::TimerType timerType, QObject* object)
{
    unregisterTimer(timerId);
    Timer timer;
    timer.intervalMs = std::max<qint64>(interval, 0);
    timer.type = timerType;
    timer.object = object;
    timer.dueMs = nowMs() + timer.intervalMs;
    _timers.insert(timerId, timer);
    _timersOf.insert(object, timerId);
    _due.insert({timer.dueMs, timerId});
}

bool EpollEventDispatcher::unregisterTimer(int timerId)
{
    const auto timer = _timers.find(timerId);
    if (timer == _timers.end())
        return false;
    _due.erase({timer->dueMs, timerId});
    _timersOf.remove(timer->object, timerId);
    _timers.erase(timer);
    return true;
}

bool EpollEventDispatcher::unregisterTimers(QObject* object)
{
    // values() gives a separate list, so unregisterTimer may change _timersOf during the loop.
    const QList<int> ids = _timersOf.values(object);
    for (const int id : ids)
        unregisterTimer(id);
    return !ids.isEmpty();
}

QList<QAbstractEventDispatcher::TimerInfo> EpollEventDispatcher::registeredTimers(QObject* object) const
{
    QList<TimerInfo> timers;
    for (const int id : _timersOf.values(object)) {
        const Timer& timer = _timers[id];
        timers.append(TimerInfo(id, int(timer.intervalMs), timer.type));
    }
    return timers;
}

int EpollEventDispatcher::remainingTime(int timerId)
{
    const auto timer = _timers.constFind(timerId);
    if (timer == _timers.constEnd())
        return -1;
    return int(std::clamp<qint64>(timer->dueMs - nowMs(), 0, INT_MAX));
}

void EpollEventDispatcher::wakeUp()
{
    const quint64 one = 1;
    // Full only after 2^64 - 2 wake-ups not yet read, and then it is awake anyway.
    [[maybe_unused]] const ssize_t written = write(_wake, &one, sizeof one);
}

// The flag is set before the wake-up; the other way round, the loop could wake, find no flag and
// wait again.
void EpollEventDispatcher::interrupt()
{
    _interrupted = true;
    wakeUp();
}
