#include "GameRegistry.h"

#include "Account.h"

#include <stdexcept>
#include <string>

Game& GameRegistry::start(qint64 bet, int turnTimeoutMs, Account& first, Account& second)
{
    if (&first == &second || gameOf(first) || gameOf(second))
        throw std::logic_error("GameRegistry.start, a player is taken: " + std::to_string(first.userId()) + " "
                               + std::to_string(second.userId()));
    const int id = ++_lastId;
    auto game = std::make_unique<Game>(id, bet, turnTimeoutMs, first, second);
    Game& started = *game;
    _games.emplace(id, std::move(game));
    for (Account* player : started.players())
        _byPlayer.insert(player->userId(), &started);
    return started;
}

Game* GameRegistry::gameOf(const Account& player) const
{
    return _byPlayer.value(player.userId());
}
