/*
 * Creates the accounts of the server's bots and puts a player object into a game for them.
 */
#include "Bots.h"

#include "AccountStore.h"
#include "Bot.h"
#include "Game.h"

#include <QRandomGenerator>
#include <random>

Bots::Bots(AccountStore& accounts, int delayMs, int thinkMs, std::optional<quint32> seed)
    : _accounts(accounts)
    , _delayMs(delayMs)
    , _thinkMs(thinkMs)
    , _seed(seed.value_or(QRandomGenerator::system()->generate()))
{
}

Account& Bots::enlist(qint64 bet)
{
    return _accounts.createBot(NAME, bet);
}

void Bots::seat(Account& bot, Game& game) const
{
    // Server seed and game id are mixed, so games differ under one seed, yet the same pair
    // replays.
    std::seed_seq seeds{_seed, quint32(game.id())};
    quint32 seed = 0;
    seeds.generate(&seed, &seed + 1);
    new Bot(bot, game, _thinkMs, seed);
}
