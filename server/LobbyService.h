#pragma once

#include "Hall.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class Account;
class Bots;
class Dispatcher;
class Game;
class GameRegistry;
class Session;
class SessionRegistry;

// The halls and their tables. A signed-in player is told the halls, enters one ("enterHall"),
// opens a table there ("createTable") or joins another player's ("joinTable"), which starts a
// game for both ("startGame"); a table that nobody joins within the bots' delay gets a bot.
// Everyone inside a hall is told its open tables ("setTables") on entering and whenever they
// change. A player needs the hall's bet, and VIP status for a hall for VIP players only. A
// player who goes off line leaves its hall and its open table; a game in progress stays. The
// halls: bets 100, 500, 2000 and 10000, the last for VIP players only, all with the same turn
// time.
class LobbyService : public QObject
{
    Q_OBJECT
public:
    static constexpr int NOT_ENOUGH_MONEY = 201; // the balance is below the hall's bet
    static constexpr int VIP_ONLY = 209;
    static constexpr int NOT_IN_HALL = 401;
    // Not signed in, in a game, or leaving the own open table behind.
    static constexpr int NOT_ALLOWED = 403;
    // No such hall, or no such table open in the player's hall.
    static constexpr int NOT_FOUND = 404;

    LobbyService(GameRegistry& games, Bots& bots, Dispatcher& dispatcher, SessionRegistry& sessions,
                 int turnTimeoutMs, QObject* parent = nullptr);

    // Where the player is, for the sign-in answer: "hallId", "tableId" of its open table and
    // "game", each only when there is one.
    void describePlace(const Session& player, QJsonObject& result) const;
    // Tells a player who has just signed in the halls, and the tables of the hall it is in.
    void signedIn(Session& player);
    // Out of the hall the player is in, and its open table with it.
    void leave(Session& player);

private:
    struct Refusal
    {
        int code;
        QString message;
    };
    using Handler = void (LobbyService::*)(Session& player, const QJsonValue& id, const QJsonArray& params);

    void handle(Dispatcher& dispatcher, const QString& method, Handler handler);
    void enterHall(Session& player, const QJsonValue& id, const QJsonArray& params);
    void leaveHall(Session& player, const QJsonValue& id, const QJsonArray& params);
    void createTable(Session& player, const QJsonValue& id, const QJsonArray& params);
    void joinTable(Session& player, const QJsonValue& id, const QJsonArray& params);
    void leaveTable(Session& player, const QJsonValue& id, const QJsonArray& params);
    void notificationReceived(Session& player, const QJsonValue& id, const QJsonArray& params);
    void rememberBackFromGame(const Game& game);
    void wentOffline(Session* player);

    std::optional<Refusal> refusalToPlay(const Account& player, const Hall& hall) const;
    void callBot(Hall& hall, const Table& table);
    void seatBot(Hall& hall, Table& table);
    Game& openGame(Hall& hall, Table& table, Account& joiner);
    void startGame(Hall& hall, Game& game);
    void moveTo(Session& player, Hall& hall);
    static void closeTable(Hall& hall, const Table& table);
    Hall* hallById(const QJsonValue& id) const;
    Table* ownTable(const Session& player) const;
    static void answer(Session& player, const QJsonValue& id, const QJsonValue& result);
    static void refuse(Session& player, const QJsonValue& id, const Refusal& refusal);

    GameRegistry& _games;
    Bots& _bots;
    std::vector<std::unique_ptr<Hall>> _halls;
    QHash<const Session*, Hall*> _hallOf;
    QSet<qint64> _backFromGame;
};
