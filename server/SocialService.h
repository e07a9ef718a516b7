#pragma once

#include <QJsonArray>
#include <QJsonObject>

class AccountStore;
class Connection;
class Dispatcher;
class SessionRegistry;

// "updateSocialFriends" [social id, ...]: the friends of a player who play here. It is answered,
// then the friends top ("setTop" for the friends top's id) and the friends ("setFriends") are
// pushed: the player and those friends, ranked by chips.
class SocialService
{
public:
    static constexpr int FRIENDS_TOP_ID = -2147483647 - 1;

    SocialService(AccountStore& accounts, SessionRegistry& sessions, Dispatcher& dispatcher);

private:
    void updateSocialFriends(Connection& from, const QJsonObject& request);
    QJsonArray rowsFor(Connection& from, const QJsonArray& friendIds) const;

    AccountStore& _accounts;
    SessionRegistry& _sessions;
};
