#pragma once

#include "Session.h"
#include "SlicedSend.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QTimer>

class Account;

// The session of each player who has signed in during the run, and the count of players on
// line: a player is told the count when signing in, and the players on line whenever it changes,
// at most once in the push interval, so that a crowd signing in costs one push a second to each
// player instead of one per newcomer; a push to a crowd goes out a slice at a time, each player
// getting the count as it stands when its slice comes. A player going off line is announced to
// whoever keeps its place.
class SessionRegistry : public QObject
{
    Q_OBJECT
public:
    SessionRegistry(int pollTimeoutMs, int onlinePushMs, QObject* parent = nullptr);

    Session& sessionOf(Account& account);
    // The session of the player with this id, if it has signed in during the run.
    Session* sessionById(qint64 userId) const;
    QList<Session*> online() const;
    // Kept as sessions come on and go off line: a sign-in must not count every session.
    int onlineCount() const;
    // Pushes "setOnlineUsers" with the current count to this player now.
    void tellOnline(Session& session);
    // The count has changed: pushes it to every player on line who has not been told it, now if
    // no push went out within the interval, else once the interval is over.
    void announceOnline();

signals:
    void playerWentOffline(Session* session);

private:
    void pushOnline();
    void tellIfChanged(Session& session);
    void pushWaitingCount();

    const int _pollTimeoutMs;
    const int _onlinePushMs;
    QHash<qint64, Session*> _byUserId;
    int _onlineCount = 0;
    // Runs for the interval after each push; a change meanwhile waits for it.
    QTimer _pushHold;
    bool _pushWaiting = false;
    SlicedSend _push;
    // The push of the current count, framed once for every player told it.
    QByteArray _countFrame;
    int _countFramed = Session::UNTOLD;
};
