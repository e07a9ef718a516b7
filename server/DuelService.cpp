/*
 * Handles challenges from one player to another, from the request to the start of the game. They
 * live in one map keyed by the challenger, with target and bet, so a player has at most one out
 * while several may be aimed at the same target. Accepting, refusing, withdrawing or going off
 * line takes the entry out. Because time passes between request and acceptance, the conditions are
 * checked at both.
 */
#include "DuelService.h"

#include "Account.h"
#include "GameRegistry.h"
#include "LobbyService.h"
#include "Messages.h"
#include "Session.h"
#include "SessionRegistry.h"
#include "SignedInHandler.h"

#include <QDebug>

DuelService::DuelService(SessionRegistry& sessions, GameRegistry& games, LobbyService& lobby, Dispatcher& dispatcher,
                         int turnTimeoutMs, QObject* parent)
    : QObject(parent)
    , _sessions(sessions)
    , _games(games)
    , _lobby(lobby)
    , _turnTimeoutMs(turnTimeoutMs)
{
    handleSignedIn(dispatcher, "requestGame", this, &DuelService::requestGame, NOT_ALLOWED);
    handleSignedIn(dispatcher, "acceptGameRequest", this, &DuelService::acceptGameRequest, NOT_ALLOWED);
    handleSignedIn(dispatcher, "refuseGameRequest", this, &DuelService::refuseGameRequest, NOT_ALLOWED);
    handleSignedIn(dispatcher, "cancelGameRequest", this, &DuelService::cancelGameRequest, NOT_ALLOWED);
    connect(&sessions, &SessionRegistry::playerWentOffline, this, &DuelService::wentOffline);
}

// Params: [the other player's user id, bet].
void DuelService::requestGame(Session& player, const QJsonValue& id, const QJsonArray& params)
{
    Session* target = _sessions.sessionById(params.at(0).toInteger());
    // A missing or non-numeric bet becomes 0 and is refused below.
    const qint64 bet = params.at(1).toInteger();
    if (!target || !target->online())
        return player.send(Messages::error(id, NOT_ONLINE, "The player is not on line"));
    if (target == &player || bet <= 0)
        return player.send(Messages::error(id, NOT_ALLOWED, "No such challenge"));
    if (_games.gameOf(player.account()))
        return player.send(Messages::error(id, NOT_ALLOWED, "In a game"));
    if (player.account().money() < bet)
        return player.send(Messages::error(id, NOT_ENOUGH_MONEY, "Not enough money"));
    // An earlier challenge is withdrawn first so that its target hears of it; inserting over the
    // entry would drop it silently. This comes after the checks, so a refused request leaves the
    // earlier challenge standing.
    withdraw(player);
    _lobby.leave(player);
    _challenges.insert(&player, {target, bet});
    player.send(Messages::result(id, true));
    target->send(Messages::push("gameRequested", describe(player, bet)));
}

// Params: [the challenger's user id]. The game starts for both.
void DuelService::acceptGameRequest(Session& player, const QJsonValue& id, const QJsonArray& params)
{
    // Gives a session only if its challenge is aimed at this player, so nobody can accept a
    // challenge meant for another.
    Session* challenger = challengerOf(params.at(0), player);
    if (!challenger)
        return player.send(Messages::error(id, NO_CHALLENGE, "No such challenge"));
    // The bet is the one stored with the challenge; the accepting client does not send one.
    const qint64 bet = _challenges.value(challenger).bet;
    // The challenger may have changed since asking: with a bet of 100 and a purse now at 80, the
    // challenge is dropped here. The checks on the accepting player below leave it in place, so
    // that player can try again.
    if (!challenger->online() || _games.gameOf(challenger->account()) || challenger->account().money() < bet) {
        _challenges.remove(challenger);
        return player.send(Messages::error(id, CHALLENGER_BUSY, "The challenger cannot play now"));
    }
    if (_games.gameOf(player.account()))
        return player.send(Messages::error(id, NOT_ALLOWED, "In a game"));
    if (player.account().money() < bet)
        return player.send(Messages::error(id, NOT_ENOUGH_MONEY, "Not enough money"));
    // Taken out before the game starts, so that the same challenge cannot be accepted twice.
    _challenges.remove(challenger);
    _lobby.leave(player);
    // Sent before the game is created, so the answer goes out ahead of anything the game tells
    // this player.
    player.send(Messages::result(id, true));
    Game& game = _games.start(bet, _turnTimeoutMs, challenger->account(), player.account());
    game.begin();
    qInfo().noquote() << "duel game" << game.id() << "at" << bet << ":" << challenger->account().userId() << "against"
                      << player.account().userId();
}

// Params: [the challenger's user id]. Refusing a challenge that is gone changes nothing.
void DuelService::refuseGameRequest(Session& player, const QJsonValue& id, const QJsonArray& params)
{
    if (Session* challenger = challengerOf(params.at(0), player))
        refuse(*challenger, player);
    player.send(Messages::result(id, true));
}

// Params: none. Withdrawing when no challenge is out changes nothing.
void DuelService::cancelGameRequest(Session& player, const QJsonValue& id, const QJsonArray&)
{
    withdraw(player);
    player.send(Messages::result(id, true));
}

void DuelService::wentOffline(Session* player)
{
    // A player can stand on both sides: first its own challenge is withdrawn, then those aimed at
    // it are refused.
    withdraw(*player);
    // keys() returns a list of its own, so refuse can remove entries from the map during the loop.
    for (Session* challenger : _challenges.keys()) {
        if (_challenges.value(challenger).target == player)
            refuse(*challenger, *player);
    }
}

Session* DuelService::challengerOf(const QJsonValue& challengerId, const Session& target) const
{
    Session* challenger = _sessions.sessionById(challengerId.toInteger());
    // An unknown id may give a null session. It needs no test, since only the addresses of real
    // sessions are inserted and null is never found.
    const auto challenge = _challenges.constFind(challenger);
    return challenge != _challenges.cend() && challenge->target == &target ? challenger : nullptr;
}

void DuelService::withdraw(Session& challenger)
{
    const auto challenge = _challenges.constFind(&challenger);
    if (challenge == _challenges.cend())
        return;
    // Copied out first, because erasing the entry ends the iterator.
    Session* target = challenge->target;
    _challenges.erase(challenge);
    target->send(Messages::push("gameRequestCanceled", QJsonArray{challenger.account().userId()}));
}

void DuelService::refuse(Session& challenger, Session& refuser)
{
    // Removes the entry and reads its bet in one step. The challenge must exist, which both
    // callers have checked; the push names the refuser, not the challenger.
    const qint64 bet = _challenges.take(&challenger).bet;
    challenger.send(Messages::push("gameRequestRefused", describe(refuser, bet)));
}

// [user id, name, avatar URL, bet], as the duel pushes carry a player.
QJsonArray DuelService::describe(const Session& player, qint64 bet)
{
    const QJsonObject record = player.account().record();
    return {record.value("id"), record.value("name"), record.value("avatarUrl"), bet};
}
