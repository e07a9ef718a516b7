#pragma once

#include "Cells.h"
#include "ColumnRow.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QTimer>
#include <optional>
#include <random>

class Account;
class Game;

// The server's own player in one game. It hears what the game tells it as a client would and
// answers after a short think: it places a random legal fleet, then fires at random cells it
// knows nothing of, except after a hit, when it hunts the ship down: around a single hit, then
// along the line of two. Like the client, it marks the corners of a hit and the ring of a sunk
// ship as water. Its random source is seeded, so that a seed replays its game.
class Bot : public QObject
{
    Q_OBJECT
public:
    // A child of the game, which it plays to the end.
    Bot(Account& account, Game& game, int thinkMs, quint32 seed);

private:
    void hear(const Account* player, const QJsonObject& message);
    void decide();
    void act();
    void deploy();
    void fire();
    void takeShot(int code);
    void takeSunk(const QJsonArray& ships);
    void markWater(const ColumnRow& cell);
    std::optional<int> nextTarget();
    QList<ColumnRow> huntingCells() const;
    QList<int> unknownOf(const QList<ColumnRow>& cells) const;
    int below(int count);

    Account& _account;
    Game& _game;
    QTimer _think;
    std::mt19937 _random;
    bool _deployed = false;
    bool _over = false;
    int _requests = 0;
    int _fireRequest = 0;
    int _aimedAt = -1;
    // What it knows of the opponent's board: unknown, water, or hit.
    Cells _view;
    // Hits of the ship it hunts, which is not sunk yet.
    QList<ColumnRow> _openHits;
};
