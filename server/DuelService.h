#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonValue>
#include <QObject>
#include <QString>

class Dispatcher;
class GameRegistry;
class LobbyService;
class Session;
class SessionRegistry;

// Duels: a player challenges another player on line at a bet of its own choosing
// ("requestGame"), and the other is told ("gameRequested"). Accepting ("acceptGameRequest")
// starts a game between the two at that bet, the challenger shooting first; refusing
// ("refuseGameRequest") is told to the challenger ("gameRequestRefused"), and so is withdrawing
// ("cancelGameRequest") to the challenged player ("gameRequestCanceled"). A player has one
// challenge out at a time: a new one withdraws the one before. Making or accepting a challenge
// takes the player out of its hall. A challenger who goes off line withdraws, a challenged player
// who goes off line refuses.
class DuelService : public QObject
{
    Q_OBJECT
public:
    static constexpr int NOT_ENOUGH_MONEY = 201;
    // The challenger is in a game, off line, or can no longer pay the bet.
    static constexpr int CHALLENGER_BUSY = 213;
    // No challenge of that player to this one: withdrawn, answered, or never made.
    static constexpr int NO_CHALLENGE = 217;
    // Not signed in, in a game, a challenge to oneself, or a bet that is no bet.
    static constexpr int NOT_ALLOWED = 403;
    static constexpr int NOT_ONLINE = 404;

    DuelService(SessionRegistry& sessions, GameRegistry& games, LobbyService& lobby, Dispatcher& dispatcher,
                int turnTimeoutMs, QObject* parent = nullptr);

private:
    struct Challenge
    {
        Session* target;
        qint64 bet;
    };

    void requestGame(Session& player, const QJsonValue& id, const QJsonArray& params);
    void acceptGameRequest(Session& player, const QJsonValue& id, const QJsonArray& params);
    void refuseGameRequest(Session& player, const QJsonValue& id, const QJsonArray& params);
    void cancelGameRequest(Session& player, const QJsonValue& id, const QJsonArray& params);
    void wentOffline(Session* player);

    // The challenge that the player at this id has made to `target`, if any.
    Session* challengerOf(const QJsonValue& challengerId, const Session& target) const;
    void withdraw(Session& challenger);
    void refuse(Session& challenger, Session& refuser);
    static QJsonArray describe(const Session& player, qint64 bet);

    SessionRegistry& _sessions;
    GameRegistry& _games;
    LobbyService& _lobby;
    const int _turnTimeoutMs;
    QHash<Session*, Challenge> _challenges; // by challenger
};
