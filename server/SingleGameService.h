#pragma once

#include "SingleGame.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <optional>
#include <random>

class Connection;
class Dispatcher;
class GameRegistry;
class Session;
class SessionRegistry;

// Single games (with --single-game): the table of bets with their ladders ("setSingleGame",
// told after each sign-in), and a single game at the lowest bet for each player at its first
// sign-in, which the sign-in answer carries, as it carries a single game in progress at a later
// sign-in. The single game takes its player's "deployShips", "fire" and "surrender" before the
// games between players; "continueSingleGame" and "finishSingleGame" are its own. At its end
// the player's chips change by the prize less the bet, or by the lost bet.
class SingleGameService : public QObject
{
    Q_OBJECT
public:
    // Above the ids of the games between players.
    static constexpr int FIRST_ID = 1000000;

    // The fleets come from the random source of the seed, or of a new one every run.
    SingleGameService(SessionRegistry& sessions, GameRegistry& games, Dispatcher& dispatcher,
                      std::optional<quint32> seed, QObject* parent = nullptr);

    static QJsonArray table();
    // The sign-in answer of the player: its single game, begun at its first sign-in.
    void describePlace(Session& player, QJsonObject& result);
    void signedIn(Session& player);

private:
    using Handler = void (SingleGame::*)(const QJsonValue& id);

    void handleFirst(Dispatcher& dispatcher, const QString& method, Handler handler);
    SingleGame* gameOf(const Connection& from) const;
    void start(Session& player);
    void end(SingleGame* game, int status, qint64 chips);

    SessionRegistry& _sessions;
    GameRegistry& _games;
    QHash<qint64, SingleGame*> _byPlayer;
    QSet<qint64> _offered;
    int _lastId = FIRST_ID - 1;
    std::mt19937 _random;
};
