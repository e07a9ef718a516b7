#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QTcpSocket;

// What the server allows one accepted socket.
struct SocketLimits
{
    // A socket that is not signed in and stays silent this long is closed.
    int idleMs = 60000;
    // A peer that reads so slowly that this much of its output waits unsent is dropped.
    qint64 maxUnsentBytes = 8 * 1024 * 1024;
};

// Holds one accepted socket to the limits: the idle time-out runs from the last bytes received
// while the socket is not signed in; output that piles up past the bound drops the peer. The
// drop waits for the event loop, so that whoever was writing finishes first.
class SocketWatch : public QObject
{
    Q_OBJECT
public:
    SocketWatch(QTcpSocket* socket, const SocketLimits& limits, const QString& name);

    void setSignedIn(bool signedIn);
    // Whether the socket can still take output; false once it is being dropped.
    bool open() const { return !_dropping; }
    // To be called after each write: starts the drop when the unsent output has passed the bound.
    void checkOutput();

private:
    void received();
    void drop(const char* why);

    QTcpSocket* _socket;
    const SocketLimits _limits;
    const QString _name;
    QTimer _idle;
    bool _signedIn = false;
    bool _dropping = false;
};
