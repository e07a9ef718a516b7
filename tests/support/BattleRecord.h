#pragma once

#include "ShipTriple.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <optional>

class SocketEvent;

// What the server has told the player of the current game, as the client's connection hands it
// on after every listener of the client has had it: the game, the fleet the player sent, the
// answer to each of the player's shots, the opponent's ships shown, the opponent's shots, the
// result and the purse after it. A game restored at a sign-in replaces what was heard of the
// game before by its saved state, which holds what the player missed while off line.
class BattleRecord : public QObject
{
    Q_OBJECT
public:
    explicit BattleRecord(QObject* parent = nullptr);

    int gameId() const { return _gameId; }
    double bet() const { return _bet; }
    // The player's fleet as the client sent it, or as the restored game holds it.
    QList<ShipTriple> fleet() const { return _fleet; }
    bool deployAnswered() const { return _deployAnswered; }
    // Board index of each of the player's shots -> the server's code (1 water, 2 ship).
    QMap<int, int> shots() const { return _shots; }
    int answeredShots() const { return _answeredShots; }
    // Answers to "fire" that carried an error.
    QList<QJsonObject> fireErrors() const { return _fireErrors; }
    // Every opponent ship shown so far: sunk ones during the game, the rest at its end.
    QList<ShipTriple> opponentShips() const { return _opponentShips; }
    // Board indexes of the own cells the opponent shot at.
    QList<int> opponentShots() const { return _opponentShots; }
    bool restored() const { return _restored; }
    bool over() const { return _result.has_value(); }
    // The "gameResult" params of the current game.
    QJsonArray result() const { return _result.value_or(QJsonArray()); }
    // The player's own record in the result, and the opponent's.
    QJsonObject ownResult(double ownUid) const;
    QJsonObject opponentResult(double ownUid) const;
    // The balance of the last "updateMoney".
    std::optional<double> money() const { return _money; }

    // Cells of a list of ships, as board indexes.
    static QList<int> cellsOf(const QList<ShipTriple>& ships);

private:
    void listen();
    void onStartGame(const SocketEvent& event);
    void onDeployShips(const SocketEvent& event);
    void onFire(const SocketEvent& event);
    void onShowShips(const SocketEvent& event);
    void onOpponentFire(const SocketEvent& event);
    void onGameResult(const SocketEvent& event);
    void onUpdateMoney(const SocketEvent& event);
    void onAuth(const SocketEvent& event);
    void startGame(int id, double bet);
    static QList<ShipTriple> shipsOf(const QJsonArray& triples);

    int _gameId = 0;
    double _bet = 0;
    QList<ShipTriple> _fleet;
    bool _deployAnswered = false;
    QMap<int, int> _shots;
    int _answeredShots = 0;
    QList<QJsonObject> _fireErrors;
    QList<ShipTriple> _opponentShips;
    QList<int> _opponentShots;
    bool _restored = false;
    std::optional<QJsonArray> _result;
    std::optional<double> _money;
};
