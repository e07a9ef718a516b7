#pragma once

#include "Board.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QTimer>
#include <array>
#include <optional>

class Account;
class NotificationIds;

// A game between two players at a stake, judged from its start to its result. Both place their
// fleets ("deployShips"), then the first player of the list shoots first ("fire"); a hit keeps
// the turn, water passes it. Each shot restarts the turn clock, and the player who lets it run
// out loses, as does one who gives up ("surrender") or whose fleet is sunk. Placing has
// PLACING_TURNS turn times, and one turn time from the moment the first fleet arrives (the
// client's clock runs from then on): a player who has not placed by then loses, and the game is
// drawn when neither has. The loser pays the stake to the winner.
// Every answer and push for a player comes out of `told`, in the order the player gets them.
class Game : public QObject
{
    Q_OBJECT
public:
    static constexpr int PLACING_TURNS = 2;
    // The "status" of each player in "gameResult": the higher one won, equal ones drew.
    static constexpr int STATUS_LOST = 0;
    static constexpr int STATUS_DRAWN = 1;
    static constexpr int STATUS_WON = 2;
    static constexpr int WRONG_FLEET = 420;
    // A second fleet, or a fleet once the shooting has begun.
    static constexpr int FLEET_PLACED = 421;
    // Out of turn, or before both fleets are placed.
    static constexpr int NOT_YOUR_TURN = 430;
    static constexpr int NO_SUCH_CELL = 431;
    static constexpr int CELL_SHOT = 432;

    // The stake is won and lost on the players' purse of that id (0: their own chips).
    Game(int id, qint64 bet, int turnTimeoutMs, int purseId, Account& first, Account& second,
         NotificationIds& notifications, QObject* parent = nullptr);

    int id() const { return _id; }
    qint64 bet() const { return _bet; }
    int turnTimeoutMs() const { return _turnTimeoutMs; }
    int purseId() const { return _purseId; }
    std::array<Account*, 2> players() const { return {_sides[0].player, _sides[1].player}; }
    bool holdsTurn(const Account& player) const;
    // The game as "startGame" carries it.
    QJsonObject toJson() const;
    // The game as the sign-in answer carries it to one of its players, with the saved state
    // that the client picks the game up from.
    QJsonObject restoreFor(const Account& player) const;

    // Tells both players the game and starts the placing clock.
    void begin();
    // Params: the ten ship triples, flattened.
    void deployShips(const Account& from, const QJsonValue& id, const QJsonArray& params);
    // Params: [index of the opponent's cell]. The answer is CELL_MISS or CELL_HIT; the shooter
    // is shown a ship it sinks ("showShips"), the opponent the shot ("opponentFire").
    void fire(const Account& from, const QJsonValue& id, const QJsonArray& params);
    // Params: none.
    void surrender(const Account& from, const QJsonValue& id, const QJsonArray& params);

signals:
    void told(Account* player, const QJsonObject& message);
    // After the result and the new purse have been told to the player.
    void settled(Account* player, int status);
    // After the result has been told; the game takes no more requests.
    void ended(Game* game);

private:
    enum class Phase { Placing, Shooting, Over };
    struct Side
    {
        Account* player;
        std::optional<Board> board;
    };
    using Statuses = std::array<int, 2>;

    int sideOf(const Account& player) const;
    static int other(int side) { return 1 - side; }
    static std::optional<int> cellIndex(const QJsonValue& value);
    void tell(int side, const QJsonObject& message);
    void refuse(int side, const QJsonValue& id, int code, const QString& message);
    void timeUp();
    Statuses placingTimeUp() const;
    static Statuses lostBy(int side);
    void finish(const Statuses& statuses, const QString& why);
    qint64 chipsOf(int status) const;
    int pointsOf(int side) const;
    QJsonObject resultRecord(int side, int status) const;
    QJsonObject stateFor(int side) const;

    const int _id;
    const qint64 _bet;
    const int _turnTimeoutMs;
    const int _purseId;
    std::array<Side, 2> _sides;
    NotificationIds& _notifications;
    Phase _phase = Phase::Placing;
    int _turn = 0; // the side that shoots, while shooting
    QTimer _clock;
};
