#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QTimer>

class Account;
class SessionLink;

// The presence of one player on line, whatever the transport. The player is on line while a
// socket is attached, or while it keeps polling over HTTP: messages go straight to the socket,
// or wait for the next poll. A polling player who stops polling for the poll timeout goes off
// line; messages for a player off line are dropped.
class Session : public QObject
{
    Q_OBJECT
public:
    static constexpr qsizetype MAX_QUEUED = 1000;
    static constexpr int UNTOLD = -1;

    Session(Account& account, int pollTimeoutMs, QObject* parent = nullptr);

    Account& account() const { return _account; }
    bool online() const { return _link || _polling; }
    bool onSocket() const { return _link; }

    void send(const QJsonObject& message);
    // A message already framed (each ended by 0x03), for one sent to many players.
    void sendFrame(const QByteArray& frame);
    // The player's socket; a socket attached before is taken over.
    void attach(SessionLink* link);
    void detach(SessionLink* link);
    // A request of the player arrived over HTTP: it polls from now on.
    void polled();
    // The queued messages as one poll reply body, each ended by 0x03; the queue is emptied.
    QByteArray takeQueued();

    // The count of players on line that this player was last told on its current transport.
    int toldOnline() const { return _toldOnline; }
    void setToldOnline(int count) { _toldOnline = count; }

signals:
    void wentOnline();
    void wentOffline();

private:
    void stopPolling();
    void expire();

    Account& _account;
    SessionLink* _link = nullptr;
    bool _polling = false;
    QTimer _pollExpiry;
    QList<QByteArray> _queued;
    int _toldOnline = UNTOLD;
};
