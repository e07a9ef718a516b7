#pragma once

#include "Game.h"

#include <QHash>
#include <map>
#include <memory>

class Account;

// The games in progress, by id and by player; a player plays one game at a time. Game ids count
// from 1 over the run.
class GameRegistry
{
public:
    Game& start(qint64 bet, int turnTimeoutMs, Account& first, Account& second);
    Game* gameOf(const Account& player) const;

private:
    int _lastId = 0;
    std::map<int, std::unique_ptr<Game>> _games;
    QHash<qint64, Game*> _byPlayer;
};
