#pragma once

#include <QAbstractEventDispatcher>
#include <QHash>
#include <QMultiHash>
#include <atomic>
#include <set>
#include <utility>

class QSocketNotifier;

// The server's event loop: waits on an epoll set, so that a turn costs what is ready in it, not
// one look at every socket on line as poll() does, and keeps its timers ordered by when they are
// due. A notifier enabled and disabled again before the next wait (a socket's output written
// out in the same turn) changes nothing in the set. Installed on the main thread before the
// application object is made (Linux only).
class EpollEventDispatcher : public QAbstractEventDispatcher
{
    Q_OBJECT
public:
    // The most sockets one turn activates; the others stay ready for the next turn.
    static constexpr int MAX_EVENTS = 1024;

    explicit EpollEventDispatcher(QObject* parent = nullptr);
    ~EpollEventDispatcher() override;

    bool processEvents(QEventLoop::ProcessEventsFlags flags) override;
    void registerSocketNotifier(QSocketNotifier* notifier) override;
    void unregisterSocketNotifier(QSocketNotifier* notifier) override;
    void registerTimer(int timerId, qint64 interval, Qt::TimerType timerType, QObject* object) override;
    bool unregisterTimer(int timerId) override;
    bool unregisterTimers(QObject* object) override;
    QList<TimerInfo> registeredTimers(QObject* object) const override;
    int remainingTime(int timerId) override;
    void wakeUp() override;
    void interrupt() override;

private:
    // The notifiers of one file descriptor, by QSocketNotifier::Type; the generation tells a
    // descriptor reused within one turn from the one that was ready.
    struct Watched
    {
        QSocketNotifier* notifiers[3] = {nullptr, nullptr, nullptr};
        quint32 generation = 0;
        // What the epoll set waits for on this descriptor (0: not in the set), and whether the
        // notifiers have changed since.
        quint32 inSet = 0;
        bool changed = false;
        // A new generation's key must reach the set even when the events it waits for are the same.
        bool rekeyed = false;
    };
    struct Timer
    {
        qint64 intervalMs = 0;
        Qt::TimerType type = Qt::CoarseTimer;
        QObject* object = nullptr;
        qint64 dueMs = 0;
        bool firing = false;
    };

    void changed(int fd, Watched& watched);
    void applyChanges();
    bool activateSockets(const struct epoll_event* events, int count);
    bool fireTimers();
    int waitMs() const;
    static qint64 nowMs();

    int _epoll = -1;
    int _wake = -1;
    std::atomic<bool> _interrupted = false;
    QHash<int, Watched> _watched;
    QList<int> _changed;
    quint32 _generations = 0;
    QHash<int, Timer> _timers;
    QMultiHash<QObject*, int> _timersOf;
    std::set<std::pair<qint64, int>> _due;
};
