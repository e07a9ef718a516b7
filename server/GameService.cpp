/*
 * Links connections to games in both directions. A request is matched to its sender's session,
 * then to that account's current game, and passed to a Game method; what the game emits through
 * `told` comes back through deliver to the player's session.
 */
#include "GameService.h"

#include "Account.h"
#include "Connection.h"
#include "Dispatcher.h"
#include "Game.h"
#include "GameRegistry.h"
#include "Messages.h"
#include "MissedResults.h"
#include "Session.h"
#include "SessionRegistry.h"

GameService::GameService(SessionRegistry& sessions, GameRegistry& games, MissedResults& missed, Dispatcher& dispatcher,
                         QObject* parent)
    : QObject(parent)
    , _sessions(sessions)
    , _games(games)
    , _missed(missed)
{
    handle(dispatcher, "deployShips", &Game::deployShips);
    handle(dispatcher, "fire", &Game::fire);
    handle(dispatcher, "surrender", &Game::surrender);
    // The registry emits `started` before start returns the game to its caller, so follow is
    // connected in time for the first push of begin.
    connect(&games, &GameRegistry::started, this, &GameService::follow);
}

void GameService::handle(Dispatcher& dispatcher, const QString& method, Handler handler)
{
    dispatcher.on(method, [this, handler](Connection& from, const QJsonObject& request) {
        const QJsonValue id = request.value("id");
        const Session* player = from.session();
        if (!player)
            return from.reply(Messages::error(id, NOT_ALLOWED, "Not signed in"));
        // Looked up anew for each request and by the sender's own account, so the game that gets
        // the call has that account as one of its sides.
        Game* game = _games.gameOf(player->account());
        if (!game)
            return from.reply(Messages::error(id, NOT_ALLOWED, "Not in a game"));
        (game->*handler)(player->account(), id, request.value("params").toArray());
    });
}

void GameService::follow(Game* game)
{
    connect(game, &Game::told, this, &GameService::deliver);
}

void GameService::deliver(Account* player, const QJsonObject& message)
{
    if (player->isBot())
        return;
    Session& session = _sessions.sessionOf(*player);
    // Only the result is kept for a player off line; other messages, such as the "updateMoney"
    // that follows it, still go to the session.
    if (!session.online() && message.value("method").toString() == "gameResult")
        _missed.keep(*player, message);
    else
        session.send(message);
}
