/*
 * Answers one request in two stages: the reply leaves first, then rowsFor() builds one ranked list
 * that serves both pushes. The ids in the request are looked up in the AccountStore, the online
 * marks come from the SessionRegistry, and nothing is stored between requests.
 */
#include "SocialService.h"

#include "Account.h"
#include "AccountStore.h"
#include "Connection.h"
#include "Dispatcher.h"
#include "Messages.h"
#include "Session.h"
#include "SessionRegistry.h"

#include <QSet>
#include <algorithm>

SocialService::SocialService(AccountStore& accounts, SessionRegistry& sessions, Dispatcher& dispatcher)
    : _accounts(accounts)
    , _sessions(sessions)
{
    dispatcher.on("updateSocialFriends", [this](Connection& from, const QJsonObject& request) {
        updateSocialFriends(from, request);
    });
}

void SocialService::updateSocialFriends(Connection& from, const QJsonObject& request)
{
    Session* player = from.session();
    if (!player)
        return;
    from.reply(Messages::result(request.value("id"), QJsonObject()));
    // A player without a social id gets the empty answer and no pushes.
    if (player->account().socialId().isEmpty())
        return;
    const QJsonArray rows = rowsFor(from, request.value("params").toArray());
    QJsonArray top{FRIENDS_TOP_ID};
    for (const QJsonValue& row : rows)
        top.append(row);
    player->send(Messages::push("setTop", top));
    player->send(Messages::push("setFriends", rows));
}

QJsonArray SocialService::rowsFor(Connection& from, const QJsonArray& friendIds) const
{
    // Dereferences the session without a test, so the caller must have checked it. The player is
    // first in the list and so leads among friends with equal chips, as the sort is stable.
    QList<Account*> players{&from.session()->account()};
    for (const QJsonValue& id : friendIds) {
        Account* friendAccount = _accounts.bySocialId(id.toString());
        // Skips ids with no account here, repeated ids and the player's own.
        if (friendAccount && !players.contains(friendAccount))
            players.append(friendAccount);
    }
    std::stable_sort(players.begin(), players.end(), [](const Account* a, const Account* b) { return a->money() > b->money(); });
    QSet<const Account*> online;
    for (const Session* session : _sessions.online())
        online.insert(&session->account());
    QJsonArray rows;
    for (int place = 1; place <= players.size(); ++place) {
        const Account& account = *players.at(place - 1);
        QJsonObject row = account.record();
        row.insert("money", account.money());
        row.insert("place", place);
        row.insert("online", online.contains(&account));
        rows.append(row);
    }
    return rows;
}
