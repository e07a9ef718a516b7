#pragma once

#include <QJsonObject>
#include <array>

class Account;

// A game between two players at a stake, from its start on. The first player shoots first.
class Game
{
public:
    Game(int id, qint64 bet, int turnTimeoutMs, Account& first, Account& second);

    int id() const { return _id; }
    qint64 bet() const { return _bet; }
    int turnTimeoutMs() const { return _turnTimeoutMs; }
    const std::array<Account*, 2>& players() const { return _players; }
    // The game as "startGame" and the sign-in answer carry it.
    QJsonObject toJson() const;

private:
    const int _id;
    const qint64 _bet;
    const int _turnTimeoutMs;
    const std::array<Account*, 2> _players;
};
