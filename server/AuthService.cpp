/*
 * Answers the "auth" request: finds or creates the account its params name, binds the connection
 * to that player's session and sends the client its starting state. accountOf either yields an
 * account or has already sent the refusal, so signIn runs only for an accepted login. Other
 * services join in through onDescribePlace, whose handlers work on the reply before it goes out,
 * and onSignedIn, whose handlers run after it.
 */
#include "AuthService.h"

#include "AccountStore.h"
#include "Connection.h"
#include "Dispatcher.h"
#include "LobbyService.h"
#include "Messages.h"
#include "MissedResults.h"
#include "Session.h"
#include "SessionRegistry.h"
#include "SocialDirectory.h"
#include "TournamentService.h"

#include <QDebug>

namespace {

// The device param closes the full list: the fifth of a device login, the seventh of a social
// login on a device.
constexpr qsizetype DEVICE_LOGIN_PARAMS = 5;
constexpr qsizetype SOCIAL_LOGIN_PARAMS = 6;
constexpr qsizetype SOCIAL_DEVICE_LOGIN_PARAMS = 7;

}

AuthService::AuthService(AccountStore& accounts, const SocialDirectory& social, SessionRegistry& sessions,
                         LobbyService& lobby, TournamentService& tournaments, MissedResults& missed,
                         Dispatcher& dispatcher, const QString& notice)
    : _accounts(accounts)
    , _social(social)
    , _sessions(sessions)
    , _lobby(lobby)
    , _tournaments(tournaments)
    , _missed(missed)
    , _notice(notice)
{
    // The handler holds this, so the service must stay alive and in place for as long as the
    // dispatcher may call it.
    dispatcher.on("auth", [this](Connection& from, const QJsonObject& request) { auth(from, request); });
}

void AuthService::onSignedIn(std::function<void(Session&)> handler)
{
    _signedIn.append(std::move(handler));
}

void AuthService::onDescribePlace(std::function<void(Session&, QJsonObject&)> handler)
{
    _describePlace.append(std::move(handler));
}

void AuthService::auth(Connection& from, const QJsonObject& request)
{
    const QJsonValue id = request.value("id");
    if (Account* account = accountOf(from, id, request.value("params").toArray()))
        signIn(from, id, *account);
}

Account* AuthService::accountOf(Connection& from, const QJsonValue& id, const QJsonArray& params)
{
    // A single param is a token from an earlier sign-in, which carries no protocol version to
    // check.
    if (params.size() == 1) {
        Account* known = _accounts.byToken(params.first().toString());
        if (!known)
            refuse(from, id, WRONG_TOKEN, "Wrong auth token");
        return known;
    }
    // QJsonArray::at gives an undefined value past the end, so a list that is too short, even an
    // empty one, reads as an empty version here instead of failing.
    if (params.at(2).toString() != PROTOCOL_VERSION) {
        refuse(from, id, WRONG_PROTOCOL, "Wrong protocol");
        return nullptr;
    }
    const QString socialParam = params.size() >= SOCIAL_LOGIN_PARAMS ? params.at(4).toString() : QString();
    // Without a known network, or with another prefix, the social params are passed over and the
    // login goes on as a device's or a guest's.
    if (_social.knowsTheNetwork() && socialParam.startsWith(SocialDirectory::NETWORK)) {
        const QString socialId = socialParam.mid(QString(SocialDirectory::NETWORK).size());
        if (!_social.admits(socialId, params.at(5).toString())) {
            refuse(from, id, WRONG_SOCIAL_KEY, "Wrong social key");
            return nullptr;
        }
        return &_accounts.forSocial(socialId, _social.nameOf(socialId), _accounts.startMoney());
    }
    const QString deviceId = deviceIdOf(params);
    return deviceId.isEmpty() ? &_accounts.createGuest() : &_accounts.forDevice(deviceId);
}

QString AuthService::deviceIdOf(const QJsonArray& params)
{
    // The count must match exactly: with six params the last one is the social key, which must not
    // be taken for a device id.
    if (params.size() != DEVICE_LOGIN_PARAMS && params.size() != SOCIAL_DEVICE_LOGIN_PARAMS)
        return {};
    const QString last = params.last().toString();
    return last.startsWith(DEVICE_PREFIX) ? last.mid(QString(DEVICE_PREFIX).size()) : QString();
}

void AuthService::signIn(Connection& from, const QJsonValue& id, Account& account)
{
    Session& session = _sessions.sessionOf(account);
    from.setSession(&session);
    QJsonObject result{{"userId", account.userId()}, {"authToken", account.token()}};
    // The lobby goes first, so the handlers below find its entries in the result and can add to
    // them or replace them.
    _lobby.describePlace(session, result);
    for (const auto& describe : _describePlace)
        describe(session, result);
    from.reply(Messages::result(id, result));
    qInfo().noquote() << from.describe() << "auth as" << account.userId()
                      << (!account.socialId().isEmpty() ? "social player" : account.deviceId().isEmpty() ? "guest" : "device");
    // Every sign-in is followed by the count, changed or not; the others hear of the change.
    _sessions.tellOnline(session);
    _sessions.announceOnline();
    session.send(Messages::push("updateMoney", QJsonArray{account.mainPurse()}));
    for (const auto& handler : _signedIn)
        handler(session);
    // Comes after the reply, the online count and the balance, so whatever these steps send
    // arrives behind them.
    _lobby.signedIn(session);
    _tournaments.signedIn(session);
    for (const QJsonObject& result : _missed.take(account))
        session.send(result);
    if (!_notice.isEmpty())
        session.send(Messages::push("notification", QJsonArray{_notice}));
}

void AuthService::refuse(Connection& from, const QJsonValue& id, int code, const QString& message)
{
    // A refusal also undoes an earlier sign-in on this connection, which would otherwise keep its
    // old session.
    from.setSession(nullptr);
    from.reply(Messages::error(id, code, message));
    qInfo().noquote() << from.describe() << "auth refused:" << message;
}
