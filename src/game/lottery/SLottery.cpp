/*
 * Holds the price of a play and the count of free plays, and updates them from three server
 * messages. The single instance adds its listeners while it is built, so it hears nothing before
 * the first getInstance call. A message with too few elements leaves the old value in place.
 * GroupLottery also writes the count, from the answer to a play.
 */
#include "game/lottery/SLottery.h"

#include "global/JsonValues.h"
#include "global/Observable.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"

#include <QJSEngine>
#include <QJsonArray>

namespace {
// "vipBonus" [notification id, -, free games, free gifts]
constexpr int VIP_BONUS_FREE_GAMES = 2;
}

SLottery* SLottery::getInstance()
{
    static SLottery* instance = new SLottery();
    return instance;
}

SLottery* SLottery::create(QQmlEngine*, QJSEngine*)
{
    // Without this the QML engine would take ownership and could delete the object that C++
    // callers still use.
    QJSEngine::setObjectOwnership(getInstance(), QJSEngine::CppOwnership);
    return getInstance();
}

SLottery::SLottery()
{
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    const int highest = SSocketHTTP::HIGHEST_PRIORITY;
    socket->addListener(ServerMethods::setLottery, this, [this](const SocketEvent& e) { onSetLottery(e); }, highest);
    socket->addListener(ServerMethods::haveFreeLottery, this, [this](const SocketEvent& e) { onHaveFreeLottery(e); }, highest);
    socket->addListener(ServerMethods::vipBonus, this, [this](const SocketEvent& e) { onVipBonus(e); });
}

void SLottery::setFreeLottery(int count)
{
    setObservable(this, _freeLottery, count, &SLottery::freeLotteryChanged);
}

// What follows the price is not read.
void SLottery::onSetLottery(const SocketEvent& event)
{
    const QJsonArray params = event.params.toArray();
    // Two elements are required although only the first is used, so a list of one leaves the price
    // alone.
    if (params.size() < 2)
        return;
    setObservable(this, _bet, JsonValues::toInt(params.at(0)), &SLottery::betChanged);
}

void SLottery::onHaveFreeLottery(const SocketEvent& event)
{
    const QJsonArray params = event.params.toArray();
    if (params.isEmpty())
        return;
    setFreeLottery(JsonValues::toInt(params.at(0)));
}

// The VIP bonus's free games are the player's free plays from then on, as its free gifts are the
// player's free gifts.
void SLottery::onVipBonus(const SocketEvent& event)
{
    const QJsonArray params = event.params.toArray();
    if (params.size() <= VIP_BONUS_FREE_GAMES)
        return;
    // The bonus replaces the count and is not added to it: 1 free play and a bonus of 5 give 5.
    setFreeLottery(JsonValues::toInt(params.at(VIP_BONUS_FREE_GAMES)));
}
