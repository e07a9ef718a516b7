/*
 * Passes a chat line from one player to the opponent in the same game. Its one handler checks the
 * session, then the game, then the line, and answers with an error at the first that fails; the
 * opponent hears nothing of a refused line.
 */
#include "ChatService.h"

#include "Account.h"
#include "Connection.h"
#include "Dispatcher.h"
#include "Game.h"
#include "GameRegistry.h"
#include "Messages.h"
#include "Session.h"
#include "SessionRegistry.h"

#include <QJsonArray>

ChatService::ChatService(SessionRegistry& sessions, GameRegistry& games, Dispatcher& dispatcher)
    : _sessions(sessions)
    , _games(games)
{
    dispatcher.on("sendIM", [this](Connection& from, const QJsonObject& request) { sendIM(from, request); });
}

void ChatService::sendIM(Connection& from, const QJsonObject& request)
{
    const QJsonValue id = request.value("id");
    const Session* player = from.session();
    if (!player)
        return from.reply(Messages::error(id, NOT_ALLOWED, "Not signed in"));
    const Account& sender = player->account();
    const Game* game = _games.gameOf(sender);
    if (!game)
        return from.reply(Messages::error(id, NOT_ALLOWED, "Not in a game"));
    const std::array<Account*, 2> players = game->players();
    // Players are told apart by the address of their account, so this relies on the session and
    // the game sharing one Account object.
    Account* opponent = players[0] == &sender ? players[1] : players[0];
    const QJsonArray params = request.value("params").toArray();
    const QJsonValue to = params.at(0);
    const QString text = params.at(1).toString();
    // A missing param reads as undefined and fails the type checks, so short lists need no test of
    // their own.
    if (!to.isDouble() || qint64(to.toDouble()) != opponent->userId() || !params.at(1).isString() || text.isEmpty()
        || text.size() > MAX_TEXT)
        return from.reply(Messages::error(id, WRONG_LINE, "Not a line to the opponent"));
    from.reply(Messages::result(id, true));
    if (!opponent->isBot())
        _sessions.sessionOf(*opponent).send(Messages::push("imReceived", QJsonArray{double(sender.userId()), text}));
}
