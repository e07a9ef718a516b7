#pragma once

#include "Session.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>

class Account;

// The session of each player who has signed in during the run, and the count of players on
// line: each player on line is told the count after signing in and whenever it changes.
// A player going off line is announced to whoever keeps its place.
class SessionRegistry : public QObject
{
    Q_OBJECT
public:
    explicit SessionRegistry(int pollTimeoutMs, QObject* parent = nullptr);

    Session& sessionOf(Account& account);
    // The session of the player with this id, if it has signed in during the run.
    Session* sessionById(qint64 userId) const;
    QList<Session*> online() const;
    // Pushes "setOnlineUsers" to every player on line who has not been told the current count.
    void announceOnline();

signals:
    void playerWentOffline(Session* session);

private:
    const int _pollTimeoutMs;
    QHash<qint64, Session*> _byUserId;
};
