#pragma once

#include "SlicedSend.h"

#include <QObject>
#include <QTimer>

class SessionRegistry;

// Pushes "ping" at a fixed interval to every player on line over a socket, so that the client
// can tell a live socket from a dead one, a slice of them at a time. Polling players get none.
class PingService : public QObject
{
    Q_OBJECT
public:
    PingService(const SessionRegistry& sessions, int intervalMs, QObject* parent = nullptr);

private:
    void ping();

    const SessionRegistry& _sessions;
    QTimer _timer;
    SlicedSend _pings;
};
