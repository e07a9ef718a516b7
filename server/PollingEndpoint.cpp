/*
 * Answers one POST with a connection that lives only for that call. The token picks the session,
 * the body is dispatched if there is one, and whatever the connection and its session hold by then
 * becomes the reply.
 */
#include "PollingEndpoint.h"

#include "AccountStore.h"
#include "AuthService.h"
#include "Dispatcher.h"
#include "Messages.h"
#include "PollConnection.h"
#include "Session.h"
#include "SessionRegistry.h"

#include <QJsonDocument>
#include <QJsonParseError>

PollingEndpoint::PollingEndpoint(const AccountStore& accounts, SessionRegistry& sessions, const Dispatcher& dispatcher)
    : _accounts(accounts)
    , _sessions(sessions)
    , _dispatcher(dispatcher)
{
}

HttpReply PollingEndpoint::handle(const HttpRequest& request, const QString& peer)
{
    PollConnection connection("http " + peer);
    // An unknown token leaves the connection without a session, which the checks below rely on.
    if (Account* account = _accounts.byToken(request.query.queryItemValue("token")))
        connection.setSession(&_sessions.sessionOf(*account));
    const QByteArray body = request.body.trimmed();
    // An empty body is a poll, so there is nothing to dispatch.
    if (body.isEmpty())
        return connection.session() ? replyOf(connection) : incorrectToken();

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {400, "text/plain; charset=utf-8", "Not a JSON request"};
    const QJsonObject message = document.object();
    // "auth" must pass without a session, as it is how a client without a known token signs in.
    if (!connection.session() && message.value("method").toString() != "auth")
        return incorrectToken();
    _dispatcher.dispatch(connection, message);
    return replyOf(connection);
}

// The count of players on line goes out with the reply to a player who comes back to polling
// after its session lapsed; changes reach the others as they are announced.
HttpReply PollingEndpoint::replyOf(PollConnection& connection)
{
    // Read after the dispatch, since the request may have given the connection a session.
    Session* session = connection.session();
    if (session && session->toldOnline() == Session::UNTOLD) {
        _sessions.tellOnline(*session);
        _sessions.announceOnline();
    }
    return {200, "text/plain; charset=utf-8", connection.replyBody()};
}

// The refusal travels as a protocol message, so the HTTP status stays 200.
HttpReply PollingEndpoint::incorrectToken()
{
    return {200, "text/plain; charset=utf-8",
            Messages::frame(Messages::error(QJsonValue::Undefined, AuthService::WRONG_TOKEN, "IncorrectAuthToken"))};
}
