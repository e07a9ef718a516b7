#pragma once

#include "HttpReply.h"
#include "HttpRequest.h"

#include <QString>

class AccountStore;
class Dispatcher;
class PollConnection;
class SessionRegistry;

// The protocol over HTTP: each POST carries one request, or none for a poll, and its reply
// carries every message waiting for the player named by the "token" query value. Only "auth"
// is accepted without a known token.
class PollingEndpoint
{
public:
    static constexpr auto PATH = "/tw/vorn";

    PollingEndpoint(const AccountStore& accounts, SessionRegistry& sessions, const Dispatcher& dispatcher);

    HttpReply handle(const HttpRequest& request, const QString& peer);

private:
    static HttpReply incorrectToken();
    HttpReply replyOf(PollConnection& connection);

    const AccountStore& _accounts;
    SessionRegistry& _sessions;
    const Dispatcher& _dispatcher;
};
