/*
 * Looks up the account named in the request and answers with its record, extended by values worked
 * out at that moment.
 */
#include "ProfileService.h"

#include "Account.h"
#include "AccountStore.h"
#include "Connection.h"
#include "Dispatcher.h"
#include "Messages.h"

#include <QJsonArray>

ProfileService::ProfileService(AccountStore& accounts, Dispatcher& dispatcher) : _accounts(accounts)
{
    dispatcher.on("getUserInfo", [this](Connection& from, const QJsonObject& request) { getUserInfo(from, request); });
}

void ProfileService::getUserInfo(Connection& from, const QJsonObject& request)
{
    const QJsonValue id = request.value("id");
    if (!from.session())
        return from.reply(Messages::error(id, NOT_ALLOWED, "Not signed in"));
    // A missing parameter is Undefined and not a number, so it is refused as an unknown player and
    // not looked up as user id 0.
    const QJsonValue uid = request.value("params").toArray().at(0);
    const Account* player = uid.isDouble() ? _accounts.byUserId(qint64(uid.toDouble())) : nullptr;
    if (!player)
        return from.reply(Messages::error(id, NO_SUCH_PLAYER, "No such player"));
    from.reply(Messages::result(id, profileOf(*player)));
}

QJsonObject ProfileService::profileOf(const Account& player)
{
    // The record is the base; an insert below replaces a key that the record already has.
    QJsonObject profile = player.record();
    profile.insert("money", player.money());
    profile.insert("elo", 0);
    profile.insert("registrationTime", player.registeredAt().toString(TIME_FORMAT));
    // An invalid time means that the player has not played yet.
    profile.insert("lastPlayTime", player.lastPlayedAt().isValid() ? player.lastPlayedAt().toString(TIME_FORMAT) : NEVER);
    profile.insert("achievements", player.achievements());
    profile.insert("gifts", player.gifts());
    return profile;
}
