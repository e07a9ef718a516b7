/*
 * Turns typed client actions into a server method name with a JSON parameter array, and passes
 * both to the socket through send(). The functions keep no state and check no arguments.
 * Parameters are positional, so changing their order or number changes the request. A true result
 * means that the transport took the request, not that the server received or accepted it; the
 * answer comes later, as an event to the listeners of that method.
 */
#include "sockets/Requests.h"

#include "Cells.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"

#include <QJsonArray>

namespace {
// The false is the transport's isLog flag, so even log() below goes out as a numbered request with
// its parameters in an array. The result is false without a connection and, over HTTP, also while
// polling is closed or the token is missing.
bool send(const QString& method, const QJsonArray& params = {}, const QVariant& customParams = {})
{
    return SSocketHTTP::getInstance()->call(method, params, false, customParams);
}
}

namespace Requests {
bool setSubscribeMode(bool subscribed)
{
    return send(ServerMethods::setSubscribeMode, {subscribed ? 1 : 0});
}

bool notificationReceived(int notificationId)
{
    return send(ServerMethods::notificationReceived, {notificationId});
}

bool log(int level, const QString& utcDateTime, const QString& text)
{
    return send(ServerMethods::log, {level, utcDateTime, text});
}

bool changeLanguage(const QString& localeId)
{
    return send(ServerMethods::changeLanguage, {localeId});
}

bool updateSocialInfo(const QString& name, const QString& photoUrl)
{
    return send(ServerMethods::updateSocialInfo, {name, photoUrl, 1});
}

bool updateSocialFriends(const QStringList& friendIds)
{
    // The list itself is the parameter array: three friends make three parameters, not one nested
    // list.
    return send(ServerMethods::updateSocialFriends, QJsonArray::fromStringList(friendIds));
}

bool enterHall(int hallId)
{
    return send(ServerMethods::enterHall, {hallId});
}

bool createTable()
{
    return send(ServerMethods::createTable);
}

bool joinTable(double ownerUid)
{
    return send(ServerMethods::joinTable, {ownerUid});
}

bool leaveTable()
{
    return send(ServerMethods::leaveTable);
}

bool requestGame(double uid, int bet, const QJsonObject& opponent)
{
    // The opponent is not sent. It is kept in the Call, which the answer's event carries.
    return send(ServerMethods::requestGame, {uid, bet}, opponent);
}

bool acceptGameRequest(double challengerUid, const QJsonObject& challenger)
{
    return send(ServerMethods::acceptGameRequest, {challengerUid}, challenger);
}

bool refuseGameRequest(double challengerUid)
{
    return send(ServerMethods::refuseGameRequest, {challengerUid});
}

bool cancelGameRequest()
{
    return send(ServerMethods::cancelGameRequest);
}

bool deployShips(const QList<ShipTriple>& fleet)
{
    // The fleet is sent flat, three numbers for each ship: size, cell index, then 1 for vertical
    // or 0 for horizontal. Ten ships make thirty parameters, and an empty fleet sends an empty
    // array.
    QJsonArray params;
    for (const ShipTriple& ship : fleet)
        params << ship.size << Cells::getCellIndex(ship.column, ship.row) << (ship.vertical ? 1 : 0);
    return send(ServerMethods::deployShips, params);
}

bool fire(int cell)
{
    return send(ServerMethods::fire, {cell});
}

bool surrender()
{
    return send(ServerMethods::surrender);
}

bool joinTournament(int tournamentId)
{
    return send(ServerMethods::joinTournament, {tournamentId});
}

bool enterTournament(int tournamentId)
{
    return send(ServerMethods::enterTournament, {tournamentId});
}

bool leaveTournament()
{
    return send(ServerMethods::leaveTournament);
}

bool buy(int productId)
{
    return send(ServerMethods::buy, {productId});
}

bool androidBuy(const QString& data, const QString& signature)
{
    return send(ServerMethods::androidBuy, {data, signature});
}

bool makeGift(int productId, double recipientUid)
{
    return send(ServerMethods::makeGift, {productId, recipientUid});
}

bool makeFreeGift(int productId, double recipientUid)
{
    return send(ServerMethods::makeFreeGift, {productId, recipientUid});
}

bool visitBonusEarned()
{
    return send(ServerMethods::visitBonusEarned);
}

bool startQuest(int id)
{
    return send(ServerMethods::startQuest, {id});
}

bool collectQuestPrize(int id)
{
    return send(ServerMethods::collectQuestPrize, {id});
}

bool playLottery()
{
    return send(ServerMethods::playLottery);
}

bool playFreeLottery()
{
    return send(ServerMethods::playFreeLottery);
}

bool getUserInfo(double uid)
{
    return send(ServerMethods::getUserInfo, {uid});
}

bool continueSingleGame()
{
    return send(ServerMethods::continueSingleGame);
}

bool finishSingleGame()
{
    return send(ServerMethods::finishSingleGame);
}

bool sendIM(double opponentUid, const QString& text)
{
    return send(ServerMethods::sendIM, {opponentUid, text});
}
}
