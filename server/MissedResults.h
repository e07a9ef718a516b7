#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>

class Account;

// The results of games that ended while their player was off line, kept for the player's next
// sign-in, so that a player who lost its connection learns how its game ended. A player keeps
// the last MAX_KEPT of them.
class MissedResults
{
public:
    static constexpr qsizetype MAX_KEPT = 10;

    void keep(const Account& player, const QJsonObject& result);
    // The results kept for the player, oldest first; each is handed out once.
    QList<QJsonObject> take(const Account& player);

private:
    QHash<qint64, QList<QJsonObject>> _byUserId;
};
