/*
 * Lets a test wait until the client has caught up, by pushing a numbered marker and listening for
 * its return.
 */
#include "ClientSync.h"
#include "TimeScale.h"

#include "FakeServer.h"
#include "sockets/SSocketHTTP.h"

#include <QJsonArray>
#include <QTest>

namespace {
const QString MARKER = QStringLiteral("testSync");
}

bool syncWithClient(FakeServer& server, int timeoutMs)
{
    static int lastMarker = 0;
    // A new number for each call keeps a late marker of a wait that timed out from ending the next
    // one.
    const int marker = ++lastMarker;
    int seen = 0;
    QObject owner;
    SSocketHTTP::getInstance()->addListener(MARKER, &owner, [&seen](const SocketEvent& event) {
        seen = event.params.toArray().at(0).toInt();
    });
    server.push(MARKER, QJsonArray{marker});
    const bool synced = QTest::qWaitFor([&] { return seen == marker; }, TimeScale::ms(timeoutMs));
    // The listener writes to a local variable, so it must go before the function returns.
    SSocketHTTP::getInstance()->removeListeners(&owner);
    return synced;
}

bool pushAndSync(FakeServer& server, const QString& method, const QJsonValue& params)
{
    server.push(method, params);
    return syncWithClient(server);
}
