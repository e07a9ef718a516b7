#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <functional>

class Account;
class AccountStore;
class Connection;
class Dispatcher;
class LobbyService;
class MissedResults;
class Session;
class SessionRegistry;
class SocialDirectory;
class TournamentService;

// "auth": a single param that is a token this server issued signs that player in again; the
// full list signs in the social player it names ("FB" and the social id, then the network's key,
// which must prove that login, else 300) when the server knows the social network, or the player of the device it names ("MD" and the
// device id, last), or a new guest without either. The third param of the full list must be our protocol version. A signed-in
// player gets the answer, which says where it is (hall, table, game), then the count of players
// on line, its purse, the halls, the tournament, the results of games that ended while it was off line, and the
// server's notice when there is one.
class AuthService
{
public:
    static constexpr int WRONG_SOCIAL_KEY = 300;
    static constexpr int WRONG_TOKEN = 302;
    static constexpr int WRONG_PROTOCOL = 305;
    static constexpr auto PROTOCOL_VERSION = "2016.02.16";
    static constexpr auto DEVICE_PREFIX = "MD";

    AuthService(AccountStore& accounts, const SocialDirectory& social, SessionRegistry& sessions, LobbyService& lobby,
                TournamentService& tournaments, MissedResults& missed, Dispatcher& dispatcher, const QString& notice);

    // Runs at each sign-in after the purse is told, before the halls.
    void onSignedIn(std::function<void(Session&)> handler);
    // Adds to the sign-in answer's result before it goes out.
    void onDescribePlace(std::function<void(Session&, QJsonObject& result)> handler);

private:
    void auth(Connection& from, const QJsonObject& request);
    // The player these params name; without one, the refusal has been answered.
    Account* accountOf(Connection& from, const QJsonValue& id, const QJsonArray& params);
    static QString deviceIdOf(const QJsonArray& params);
    void signIn(Connection& from, const QJsonValue& id, Account& account);
    static void refuse(Connection& from, const QJsonValue& id, int code, const QString& message);

    AccountStore& _accounts;
    const SocialDirectory& _social;
    SessionRegistry& _sessions;
    LobbyService& _lobby;
    TournamentService& _tournaments;
    MissedResults& _missed;
    const QString _notice;
    QList<std::function<void(Session&)>> _signedIn;
    QList<std::function<void(Session&, QJsonObject&)>> _describePlace;
};
