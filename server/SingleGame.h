#pragma once

#include "Board.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <optional>
#include <random>

class Account;

// A game a player plays alone for a bet, on a ladder of point targets: the player fires at a
// hidden fleet, each ship sunk is a point, and each target has SHOTS_PER_TARGET more shots. A
// target reached offers the next one for a larger prize ("letsContinueSingleGame"): the player
// plays on ("continueSingleGame") or takes the prize of the target reached ("finishSingleGame").
// The last target reached wins its prize at once; shots run out, or a surrender, lose the bet.
// The player places its own fleet first ("deployShips"), as in any game; nobody shoots at it.
class SingleGame : public QObject
{
    Q_OBJECT
public:
    struct Ladder
    {
        qint64 bet;
        QList<int> winPoints;
        QList<double> multipliers;
    };
    static constexpr int SHOTS_PER_TARGET = 30;
    // The "status" of "singleGameResult": a win, or minus the loss reason.
    static constexpr int STATUS_WON = 1;
    static constexpr int STATUS_LOST = 0;
    static constexpr int STATUS_SURRENDERED = -1;
    static constexpr int NOT_ALLOWED = 403;
    static constexpr int WRONG_FLEET = 420;
    static constexpr int FLEET_PLACED = 421;
    static constexpr int NOT_YOUR_TURN = 430;
    static constexpr int NO_SUCH_CELL = 431;
    static constexpr int CELL_SHOT = 432;

    SingleGame(int id, const Ladder& ladder, Account& player, std::mt19937& random, QObject* parent = nullptr);

    int id() const { return _id; }
    // The game as the sign-in answer carries it: between two targets without a state, so that
    // the client offers the next one; the own side once the fleet is placed.
    QJsonObject restore() const;

    void fire(const QJsonValue& id, const QJsonArray& params);
    void continueGame(const QJsonValue& id);
    void finishGame(const QJsonValue& id);
    void surrender(const QJsonValue& id);
    // Params: the ten ship triples, flattened.
    void deployShips(const QJsonValue& id, const QJsonArray& params);

signals:
    void told(const QJsonObject& message);
    // After the result has been told: the status and the chips won (0 for a loss).
    void ended(SingleGame* game, int status, qint64 chips);

private:
    enum class Phase { Shooting, Offer, Over };

    int pointsNow() const;
    qint64 prizeOf(qsizetype target) const;
    void reachTarget();
    void finish(int status, qint64 chips);
    void refuse(const QJsonValue& id, int code, const QString& message);

    const int _id;
    const Ladder _ladder;
    Account& _player;
    std::optional<Board> _own;
    Board _hidden;
    Phase _phase = Phase::Shooting;
    qsizetype _target = 0;
    int _shotsLeft = SHOTS_PER_TARGET;
};
