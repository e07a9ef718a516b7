#pragma once

#include <QString>
#include <optional>

class Account;
class AccountStore;
class Game;

// The server's bots: one joins a table that has waited alone for the delay, and thinks for the
// think time before each move. Each bot is a player of its own, staking what its table asks.
class Bots
{
public:
    static constexpr auto NAME = "Bot";

    // Without a seed, every run of the server plays differently.
    Bots(AccountStore& accounts, int delayMs, int thinkMs, std::optional<quint32> seed);

    int delayMs() const { return _delayMs; }
    Account& enlist(qint64 bet);
    // The bot plays this game from its beginning; its moves follow from the seed and the game's id.
    void seat(Account& bot, Game& game) const;

private:
    AccountStore& _accounts;
    const int _delayMs;
    const int _thinkMs;
    const quint32 _seed;
};
