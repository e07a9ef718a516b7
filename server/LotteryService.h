#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonValue>
#include <QRandomGenerator>
#include <optional>

class Dispatcher;
class Session;

// The lottery: its price ("setLottery" [bet, 0]) and the player's free plays ("haveFreeLottery"
// [count]), told with the catalogue; "playLottery" pays the price from the player's chips (refused
// with 201 when they do not cover it), "playFreeLottery" takes one free play; either answers
// {money: the chips won, free: the free plays left}, and the player's purse follows.
class LotteryService
{
public:
    static constexpr int NOT_ENOUGH_MONEY = 201;
    static constexpr int NO_FREE_PLAY = 403;
    static constexpr int NOT_SIGNED_IN = 401;
    static constexpr int NO_LOTTERY = 404;

    LotteryService(Dispatcher& dispatcher, int bet, int freePlays, std::optional<quint32> seed);

    void tell(Session& player);
    // The chips a play wins: nothing most of the time, now and then a prize.
    qint64 draw();

private:
    void playLottery(Session& player, const QJsonValue& id, const QJsonArray& params);
    void playFreeLottery(Session& player, const QJsonValue& id, const QJsonArray& params);
    void settle(Session& player, const QJsonValue& id, qint64 price);
    int& freePlaysOf(Session& player);

    const int _bet;
    const int _freePlays;
    QRandomGenerator _random;
    QHash<qint64, int> _freePlaysLeft;
};
