#pragma once

#include "Game.h"
#include "NotificationIds.h"

#include <QHash>
#include <QObject>

class Account;

// The games in progress, by player; a player plays one game at a time, and is free again as
// soon as its game has ended. Game ids count from 1 over the run.
class GameRegistry : public QObject
{
    Q_OBJECT
public:
    explicit GameRegistry(QObject* parent = nullptr);

    // A new game, not begun yet, so that whoever plays in it can listen first.
    Game& start(qint64 bet, int turnTimeoutMs, int purseId, Account& first, Account& second);
    NotificationIds& notificationIds() { return _notifications; }
    Game* gameOf(const Account& player) const;
    // The server's one source of notification ids.
    NotificationIds& notifications() { return _notifications; }

signals:
    void started(Game* game);

private:
    void remove(Game* game);

    int _lastId = 0;
    NotificationIds _notifications;
    QHash<qint64, Game*> _byPlayer;
};
