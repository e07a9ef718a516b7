/*
 * Turns account events from the socket into changes of the one player record held by SLobby.
 * Handlers read the event's parameters, convert them with JsonValues and call the record's
 * setters. Old values matter in two places, the money sounds and the leader pop-ups, so there the
 * old value is read before the new one is written.
 */
#include "lobby/SUser.h"

#include "components/CC.h"
#include "components/popups/SPopUps.h"
#include "connections/servers/MoneyData.h"
#include "connections/servers/Rank.h"
#include "global/JsonValues.h"
#include "global/ObjectListModel.h"
#include "lobby/SLobby.h"
#include "locals/SDate.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"
#include "sounds/SSounds.h"
#include "tournament/STournament.h"
#include "userinfo/UserInfoGorm.h"

#include <QJSEngine>
#include <QJsonArray>
#include <cmath>

namespace {
UserInfoGorm* player()
{
    return SLobby::getInstance()->userInfo();
}

// Parameters that are empty or not an array give an undefined value here, so callers need no range
// check.
QJsonValue firstParam(const SocketEvent& event)
{
    return event.params.toArray().at(0);
}

void playMoneySound(int newMoney, int oldMoney)
{
    if (newMoney > oldMoney)
        SSounds::getInstance()->playPlusMoney();
    else if (newMoney < oldMoney)
        SSounds::getInstance()->playMinusMoney();
}
}

SUser* SUser::getInstance()
{
    static SUser* instance = new SUser();
    return instance;
}

SUser* SUser::create(QQmlEngine*, QJSEngine*)
{
    QJSEngine::setObjectOwnership(getInstance(), QJSEngine::CppOwnership);
    return getInstance();
}

SUser::SUser()
{
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    socket->addListener(ServerMethods::updateMoney, this, [this](const SocketEvent& e) { onUpdateMoney(e); });
    socket->addListener(ServerMethods::updateVIP, this, [this](const SocketEvent& e) { onUpdateVIP(e); });
    socket->addListener(ServerMethods::updateMultiplier, this, [this](const SocketEvent& e) { onUpdateMultiplier(e); });
    socket->addListener(ServerMethods::setMyRanks, this, [this](const SocketEvent& e) { onSetMyRanks(e); });
    socket->addListener(ServerMethods::updateMyRanks, this, [this](const SocketEvent& e) { onUpdateMyRanks(e); });
    socket->addListener(ServerMethods::haveFreeGifts, this, [this](const SocketEvent& e) { onHaveFreeGifts(e); });
}

void SUser::onUpdateMoney(const SocketEvent& event)
{
    if (event.hasError())
        return;
    for (const QJsonValue& purse : event.params.toArray()) {
        if (purse.isObject())
            updatePurse(purse.toObject());
    }
}

// A purse without "id" is the player's main one and is not put among the lobby's purses. One with
// an id is stored there, and is also copied to the player when it belongs to the current
// tournament.
void SUser::updatePurse(const QJsonObject& purse)
{
    const int money = JsonValues::toInt(purse.value(QStringLiteral("money")));
    const int games = JsonValues::toInt(purse.value(QStringLiteral("entry_count")));
    if (!purse.contains(QStringLiteral("id"))) {
        updateMainPurse(money, games);
        return;
    }
    auto* stored = new MoneyData(purse);
    SLobby::getInstance()->putMoneyData(stored);
    // The tournament id is 0 while there is no current tournament, so without the first test a
    // purse with id 0 would match.
    if (stored->id() > 0 && stored->id() == STournament::getInstance()->id())
        updateTournamentPurse(money, games);
}

void SUser::updateTournamentPurse(int money, int games)
{
    STournament* tournament = STournament::getInstance();
    // The sound compares with the amount still stored, so it must come before setTournamentMoney;
    // it is played only in an entered tournament.
    if (tournament->entered())
        playMoneySound(money, player()->tournamentMoney());
    player()->setTournamentMoney(money);
    player()->setTournamentGames(games);
    tournament->setJoined(money > 0);
}

void SUser::updateMainPurse(int money, int games)
{
    // Must run before setMoney overwrites the old amount. Going from 500 to 450 plays the minus
    // sound, and an equal amount plays none.
    playMoneySound(money, player()->money());
    player()->setMoney(money);
    player()->setGames(games);
}

void SUser::onUpdateVIP(const SocketEvent& event)
{
    const QJsonValue end = firstParam(event);
    if (JsonValues::isEmpty(end)) {
        // A running count-down is left to run out.
        player()->setVip(false);
        return;
    }
    // Moved by the device's zone, so that a date text without a zone is taken as UTC.
    player()->setDateVIPOver(SDate::getInstance()->getDateTimezoneOffset(end.toVariant()));
}

void SUser::onUpdateMultiplier(const SocketEvent& event)
{
    const QJsonValue end = firstParam(event);
    // An empty end is stored as the epoch, a time long past, and not as an invalid date.
    player()->setMultiplierUntil(JsonValues::isEmpty(end) ? QDateTime::fromMSecsSinceEpoch(0) : dateOf(end));
}

// Milliseconds since the epoch, as a number or a text, or a date text read in local time.
QDateTime SUser::dateOf(const QJsonValue& value)
{
    // A number is tried first: 1500 gives 1.5 seconds after the epoch. Other text is read as ISO,
    // then as RFC 2822, and the result is an invalid QDateTime when neither fits.
    const double ms = JsonValues::toNumber(value);
    if (!std::isnan(ms))
        return QDateTime::fromMSecsSinceEpoch(qint64(ms));
    const QString text = value.toString().trimmed();
    const QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
    return date.isValid() ? date : QDateTime::fromString(text, Qt::RFC2822Date);
}

void SUser::onSetMyRanks(const SocketEvent& event)
{
    for (const QJsonValue& value : event.params.toArray()) {
        const QJsonObject o = value.toObject();
        // The old place is not used here, so this event opens no leader pop-up, unlike
        // onUpdateMyRanks.
        storeRank(o);
        const int id = JsonValues::toInt(o.value(QStringLiteral("id")));
        if (id > 0) {
            player()->setTournamentPlace(JsonValues::toInt(o.value(QStringLiteral("place"))));
            player()->setTournamentMoney(JsonValues::toInt(o.value(QStringLiteral("money"))));
        }
    }
}

void SUser::onUpdateMyRanks(const SocketEvent& event)
{
    for (const QJsonValue& value : event.params.toArray()) {
        const QJsonObject o = value.toObject();
        const int oldPlace = storeRank(o);
        const int id = JsonValues::toInt(o.value(QStringLiteral("id")));
        const int place = JsonValues::toInt(o.value(QStringLiteral("place")));
        const int money = JsonValues::toInt(o.value(QStringLiteral("money")));
        if (id > 0) {
            player()->setTournamentPlace(place);
            player()->setTournamentMoney(money);
            checkLeader(oldPlace, place);
        } else if (id == Rank::ELO_ID) {
            // In the Elo rank the "money" field carries the rating.
            player()->setELO(money);
        }
    }
}

int SUser::storeRank(const QJsonObject& o)
{
    ObjectListModel* ranks = player()->acRanks();
    const int id = JsonValues::toInt(o.value(QStringLiteral("id")));
    for (QObject* item : ranks->items()) {
        auto* rank = qobject_cast<Rank*>(item);
        if (rank && rank->id() == id) {
            // Saved before deserialize overwrites it. Refilling the same object keeps the list
            // entry valid for whoever holds it.
            const int oldPlace = rank->place();
            rank->deserialize(o);
            return oldPlace;
        }
    }
    ranks->append(new Rank(o, player()));
    return 0;
}

// Acts only when the player crosses the border of LEADER_PLACES, which is 3: from 5 to 3 picks
// GroupBecomeLeader, from 2 to 4 GroupNotLeader, from 1 to 3 nothing. An old place of 0, which
// storeRank returns for a new rank, fits neither case.
void SUser::checkLeader(int oldPlace, int newPlace)
{
    const CCSlot* leaderPopUp = nullptr;
    if (oldPlace > LEADER_PLACES && newPlace <= LEADER_PLACES)
        leaderPopUp = &CC::GroupBecomeLeader;
    else if (oldPlace >= 1 && oldPlace <= LEADER_PLACES && newPlace > LEADER_PLACES)
        leaderPopUp = &CC::GroupNotLeader;
    SPopUps* popUps = SPopUps::getInstance();
    // Leaves before the tournament window is removed, so that window stays when there is no leader
    // pop-up to put in its place.
    if (!leaderPopUp || !*leaderPopUp || popUps->hasClass(*leaderPopUp))
        return;
    popUps->removeByClass(CC::GroupTournament);
    popUps->push(leaderPopUp->create());
}

void SUser::onHaveFreeGifts(const SocketEvent& event)
{
    player()->setFreeGifts(JsonValues::toInt(firstParam(event)));
}
