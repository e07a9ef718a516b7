#include "Game.h"

#include "Account.h"

#include <QJsonArray>

Game::Game(int id, qint64 bet, int turnTimeoutMs, Account& first, Account& second)
    : _id(id)
    , _bet(bet)
    , _turnTimeoutMs(turnTimeoutMs)
    , _players{&first, &second}
{
}

QJsonObject Game::toJson() const
{
    return {{"id", _id},
            {"bet", _bet},
            {"players", QJsonArray{_players[0]->record(), _players[1]->record()}},
            {"turnTimeout", _turnTimeoutMs}};
}
