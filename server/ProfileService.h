#pragma once

#include <QJsonObject>

class Account;
class AccountStore;
class Connection;
class Dispatcher;

// "getUserInfo" [user id]: a player's profile for any signed-in player: the player record, its
// chips, VIP status, rating (always 0 here), when it registered and last played, its
// achievements and the gifts it has received; a bot has its record and chips. A player the
// server does not know is refused.
class ProfileService
{
public:
    static constexpr int NOT_ALLOWED = 403;
    static constexpr int NO_SUCH_PLAYER = 404;
    // How the times read; a player who has not played yet has NEVER as its last play time.
    static constexpr auto TIME_FORMAT = "yyyy-MM-dd HH:mm";
    static constexpr auto NEVER = "-";

    ProfileService(AccountStore& accounts, Dispatcher& dispatcher);

    static QJsonObject profileOf(const Account& player);

private:
    void getUserInfo(Connection& from, const QJsonObject& request);

    AccountStore& _accounts;
};
