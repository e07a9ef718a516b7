/*
 * Handles paid and free plays, which differ only in what is checked and taken beforehand. Both end
 * in settle, which draws, changes the balance, answers and then pushes the purse. Free plays are
 * counted in memory by user id, so they outlast a single session.
 */
#include "LotteryService.h"

#include "Account.h"
#include "Connection.h"
#include "Messages.h"
#include "Session.h"
#include "SignedInHandler.h"

#include <QDebug>
#include <QJsonObject>

namespace {
struct Prize
{
    qint64 chips;
    int weight;
};

// Out of 20 plays, on average: 12 win nothing, 4 win 50, 3 win 250, 1 wins 1000.
constexpr Prize PRIZES[] = {{0, 12}, {50, 4}, {250, 3}, {1000, 1}};
// Must equal the sum of the weights, 12 + 4 + 3 + 1, or the odds shift.
constexpr int TOTAL_WEIGHT = 20;
}

// A given seed makes the series of draws repeatable.
LotteryService::LotteryService(Dispatcher& dispatcher, int bet, int freePlays, std::optional<quint32> seed)
    : _bet(bet)
    , _freePlays(freePlays)
    , _random(seed.value_or(QRandomGenerator::system()->generate()))
{
    handleSignedIn(dispatcher, "playLottery", this, &LotteryService::playLottery, NOT_SIGNED_IN);
    handleSignedIn(dispatcher, "playFreeLottery", this, &LotteryService::playFreeLottery, NOT_SIGNED_IN);
}

// A player seen for the first time gets the full allowance. The reference points into the hash, so
// use it before another player is inserted.
int& LotteryService::freePlaysOf(Session& player)
{
    const qint64 userId = player.account().userId();
    if (!_freePlaysLeft.contains(userId))
        _freePlaysLeft.insert(userId, _freePlays);
    return _freePlaysLeft[userId];
}

void LotteryService::tell(Session& player)
{
    player.send(Messages::push("setLottery", QJsonArray{_bet, 0}));
    player.send(Messages::push("haveFreeLottery", QJsonArray{freePlaysOf(player)}));
}

qint64 LotteryService::draw()
{
    // Each prize takes its weight off the ticket until one covers the rest: 17 becomes 5, then 1,
    // which is below 3 and wins 250.
    int ticket = int(_random.bounded(TOTAL_WEIGHT));
    for (const Prize& prize : PRIZES) {
        if (ticket < prize.weight)
            return prize.chips;
        ticket -= prize.weight;
    }
    return 0;
}

void LotteryService::playLottery(Session& player, const QJsonValue& id, const QJsonArray&)
{
    if (_bet <= 0) {
        player.send(Messages::error(id, NO_LOTTERY, "No lottery"));
        return;
    }
    if (player.account().money() < _bet) {
        player.send(Messages::error(id, NOT_ENOUGH_MONEY, "Not enough money"));
        return;
    }
    settle(player, id, _bet);
}

void LotteryService::playFreeLottery(Session& player, const QJsonValue& id, const QJsonArray&)
{
    int& left = freePlaysOf(player);
    if (left <= 0) {
        player.send(Messages::error(id, NO_FREE_PLAY, "No free lottery"));
        return;
    }
    // Taken before settling, so that the answer carries the new count.
    --left;
    settle(player, id, 0);
}

void LotteryService::settle(Session& player, const QJsonValue& id, qint64 price)
{
    Account& account = player.account();
    const qint64 win = draw();
    // One change covers both price and prize: winning 50 at a price of 100 takes 50 chips.
    account.addMoney(win - price);
    player.send(Messages::result(id, QJsonObject{{"money", win}, {"free", freePlaysOf(player)}}));
    player.send(Messages::push("updateMoney", QJsonArray{account.mainPurse()}));
    qInfo().noquote() << "player" << account.userId() << "played the lottery for" << price << "and won" << win;
}
