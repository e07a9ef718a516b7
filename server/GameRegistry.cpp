/*
 * Creates games and finds them by player: start enters a new game under both user ids, and the
 * game's `ended` signal takes both entries out again.
 */
#include "GameRegistry.h"

#include "Account.h"

#include <stdexcept>
#include <string>

GameRegistry::GameRegistry(QObject* parent)
    : QObject(parent)
{
}

Game& GameRegistry::start(qint64 bet, int turnTimeoutMs, int purseId, Account& first, Account& second)
{
    // Throws rather than refuses, so a caller has to check gameOf for both players first.
    if (&first == &second || gameOf(first) || gameOf(second))
        throw std::logic_error("GameRegistry.start, a player is taken: " + std::to_string(first.userId()) + " "
                               + std::to_string(second.userId()));
    auto* game = new Game(++_lastId, bet, turnTimeoutMs, purseId, first, second, _notifications, this);
    for (Account* player : game->players())
        _byPlayer.insert(player->userId(), game);
    connect(game, &Game::ended, this, &GameRegistry::remove);
    emit started(game);
    return *game;
}

Game* GameRegistry::gameOf(const Account& player) const
{
    return _byPlayer.value(player.userId());
}

// The game has just told its result from inside one of its own calls, so it is deleted later.
void GameRegistry::remove(Game* game)
{
    // The players are freed at once, though the object lives on until the event loop deletes it.
    for (Account* player : game->players())
        _byPlayer.remove(player->userId());
    game->deleteLater();
}
