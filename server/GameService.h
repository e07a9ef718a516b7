#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>

class Account;
class Dispatcher;
class Game;
class GameRegistry;
class MissedResults;
class Session;
class SessionRegistry;

// The requests of a game's players ("deployShips", "fire", "surrender"), handed to the game of
// the player who asks, and what the games tell their players, handed to their sessions; the
// result of a game for a player off line waits for its next sign-in. A bot hears its game
// itself.
class GameService : public QObject
{
    Q_OBJECT
public:
    // Not signed in, or in no game.
    static constexpr int NOT_ALLOWED = 403;

    GameService(SessionRegistry& sessions, GameRegistry& games, MissedResults& missed, Dispatcher& dispatcher,
                QObject* parent = nullptr);

private:
    using Handler = void (Game::*)(const Account& from, const QJsonValue& id, const QJsonArray& params);

    void handle(Dispatcher& dispatcher, const QString& method, Handler handler);
    void follow(Game* game);
    void deliver(Account* player, const QJsonObject& message);

    SessionRegistry& _sessions;
    GameRegistry& _games;
    MissedResults& _missed;
};
