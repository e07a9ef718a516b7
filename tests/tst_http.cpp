/*
 * Drives the SSocketHTTP singleton through sign-in, polling, token changes, faults and closes, and
 * checks both the requests that reach a FakeServer and the events that reach listeners. The socket
 * outlives each case, so init() gives it a new server, a new listener owner and no token before
 * the next one. Most cases then sign in with startWithToken(), queue messages with push() or
 * send(), force a poll with pingHTTP() and wait with settle(). Network traffic runs in real time
 * while the client's clock moves only through advance(), so replies and timers have to be waited
 * for separately.
 */
#include "FakeServer.h"
#include "global/SGlobal.h"
#include "logs/SLogs.h"
#include "platform/Clock.h"
#include "sockets/SSocketHTTP.h"
#include "TidewardenProfile.h"
#include "tidewarden.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

// Lets the enum travel in a QVariant, which the fault column of pollFaultsEndTheConnection_data()
// and its QFETCH need.
Q_DECLARE_METATYPE(FakeServer::PollFault)

// The HTTP polling transport against the fake server's polling endpoint, with the client's clock
// stepped by hand: no real waiting for the 3 s and 0.5 s polls. What the client has posted is read
// from its own requests in flight, and a reply counts as handled once the client has finished it.
class TestHttp : public QObject
{
    Q_OBJECT

private:
    // Null before the first init() and after failedPostIsAnInputOutputError(); deleting null is
    // harmless, so init() deletes it unconditionally.
    FakeServer* _server = nullptr;
    QObject* _owner = nullptr;
    // Event types in the order they were dispatched, which is what the ordering cases compare.
    QStringList _seen;
    int _repliesHandled = 0;

    SSocketHTTP* socket() { return SSocketHTTP::getInstance(); }
    // Found through the QObject tree, so the socket must already own its manager when
    // postsInFlight() is called.
    QNetworkAccessManager* network() { return socket()->findChild<QNetworkAccessManager*>(); }
    // The path must match the one init() puts into httpURL, or every count here stays zero.
    QList<HttpRequest> posts() { return _server->httpRequestsTo(QStringLiteral("/tw/vorn")); }
    // The count is a total for the current server, not an increment, so callers pass an earlier
    // size plus the posts they expect.
    bool waitForPosts(int count) { return QTest::qWaitFor([&] { return posts().size() >= count; }, 3000); }

    // The posts the client has made and not yet seen answered.
    int postsInFlight()
    {
        // Replies are children of their manager, and finished ones can linger until they are
        // deleted, hence the isFinished() test. A request counts from the moment the client makes
        // it, so a case can compare with 0 right after advance() without waiting for the server.
        int count = 0;
        for (const QNetworkReply* reply : network()->findChildren<QNetworkReply*>())
            count += reply->isFinished() ? 0 : 1;
        return count;
    }

    // Waits until the client has handled every reply it waits for and run the paced events, and
    // the requests these events sent have been answered in turn.
    bool settle()
    {
        // Running the paced events can send new requests, which need another round. The limit of
        // ten turns an endless chain of posts into a failure instead of a hang.
        for (int round = 0; round < 10; ++round) {
            if (!QTest::qWaitFor([&] { return postsInFlight() == 0; }, 5000))
                return false;
            // Advancing by zero runs what is already due without bringing the poll timers any
            // closer.
            Clock::get()->advance(0);
            if (postsInFlight() == 0)
                return true;
        }
        return false;
    }

    void listen(const QString& method)
    {
        socket()->addListener(method, _owner, [this](const SocketEvent& e) { _seen << e.type; });
    }

    void startWithToken(const QString& token)
    {
        // The token is captured by value because the handler runs later, when the auth post
        // arrives.
        _server->onRequest(QStringLiteral("auth"), [token](const QJsonObject&) {
            return QJsonValue(QJsonObject{{"userId", 1000001}, {"authToken", token}});
        });
        socket()->connectAndAuth(QString(), QStringLiteral("127.0.0.1"), 0);
        // A failing QVERIFY returns from this helper only; the calling case carries on with its
        // next statement.
        QVERIFY(waitForPosts(1));
        QVERIFY(settle());
        QVERIFY(socket()->connectedAndAuth());
    }

    // A poll has an empty body and so yields an empty string. The result is sorted because posts
    // may reach the server in another order than they were made: a log post followed by an auth
    // post compares as auth, log.
    QStringList methodsPostedSince(int mark)
    {
        QStringList methods;
        const QList<HttpRequest> all = posts();
        for (int i = mark; i < all.size(); ++i)
            methods << QJsonDocument::fromJson(all.at(i).body).object().value("method").toString();
        std::sort(methods.begin(), methods.end());
        return methods;
    }

private slots:
    void initTestCase()
    {
        // Must come before the first connection, so that no poll timer runs on real time.
        Clock::get()->useManual();
        SGlobal::getInstance()->setClientTag(QStringLiteral("AND"));
        SGlobal::getInstance()->setClientVersion(QStringLiteral("0.0.11"));
        SGlobal::getInstance()->setServerVersion(QStringLiteral("2016.02.16"));
    }

    void init()
    {
        delete _server;
        _server = new FakeServer(this);
        ProfileSettings settings = ProfileSettings::defaults();
        // Read from the server just created, so the profile has to be configured after it and
        // before the case connects.
        settings.httpURL = _server->httpBase() + QStringLiteral("/tw/vorn");
        TidewardenProfile::getInstance()->configure(settings);
        // The singleton would otherwise carry the previous case's token into the first request,
        // which portZeroAuthenticatesOverHttp() expects to have none.
        socket()->resetToken();
        // Restores the level after aReplyOfTheClosedConnectionIsIgnored() turns logging off; other
        // cases count on the log line posted at a close.
        SLogs::getInstance()->setLevel(int(LogLevel::INFO));
        _seen.clear();
        delete _owner;
        _owner = new QObject(this);
    }

    void portZeroAuthenticatesOverHttp()
    {
        socket()->connectAndAuth(QString(), QStringLiteral("127.0.0.1"), 0);
        QVERIFY(socket()->isHTTP());
        QVERIFY(waitForPosts(1));
        const HttpRequest first = posts().first();
        QCOMPARE(first.method, QByteArray("POST"));
        QCOMPARE(first.headers.value("pragma"), QByteArray("no-cache"));
        QVERIFY(first.query.hasQueryItem(QStringLiteral("d")));
        // An exact match is possible because the manual clock has not moved since the post was
        // made.
        QCOMPARE(first.query.queryItemValue(QStringLiteral("d")), QString::number(Clock::get()->nowMs()));
        QVERIFY(!first.query.hasQueryItem(QStringLiteral("token")));
        QCOMPARE(QJsonDocument::fromJson(first.body).object().value("method").toString(), QStringLiteral("auth"));

        QVERIFY(settle());
        // This case sets no auth answer as startWithToken() does. It expects a full poll interval
        // to bring no poll and call() to return false without posting, which leaves the auth post
        // as the only one.
        Clock::get()->advance(SSocketHTTP::POLL_MS);
        QCOMPARE(postsInFlight(), 0);
        QVERIFY(!socket()->call(QStringLiteral("enterHall"), QJsonArray{1}));
        QCOMPARE(postsInFlight(), 0);
        QCOMPARE(posts().size(), 1);
    }

    void tokenIsPercentEncodedAndPollsFollow()
    {
        startWithToken(QStringLiteral("a b+c/d-._~"));
        // The auth reply was not empty: a poll follows 0.5 s later.
        const int before = int(posts().size());
        Clock::get()->advance(SSocketHTTP::EARLY_POLL_MS);
        QVERIFY(waitForPosts(before + 1));
        const HttpRequest poll = posts().last();
        QVERIFY(poll.body.isEmpty());
        // FullyEncoded keeps the escapes visible; the default decoding would hide how the token
        // was sent. Space, plus and slash become %20, %2B and %2F, while the unreserved characters
        // -._~ stay as they are.
        QCOMPARE(poll.query.queryItemValue(QStringLiteral("token"), QUrl::FullyEncoded), QStringLiteral("a%20b%2Bc%2Fd-._~"));
        QVERIFY(settle());
        // An empty reply brings no early poll; the 3 s timer brings the next one.
        const int afterEarly = int(posts().size());
        Clock::get()->advance(SSocketHTTP::EARLY_POLL_MS);
        // At most one second of client time has passed since sign-in, so the 3 s timer cannot be
        // due yet and a post here could only be an early poll.
        QCOMPARE(postsInFlight(), 0);
        Clock::get()->advance(SSocketHTTP::POLL_MS);
        QVERIFY(waitForPosts(afterEarly + 1));
    }

    void pushesOfAReplyRunOnLaterTurnsInOrder()
    {
        startWithToken(QStringLiteral("t1"));
        listen(QStringLiteral("first"));
        listen(QStringLiteral("second"));
        _server->push(QStringLiteral("first"), QJsonArray{});
        // An empty message between two pushes must neither be dispatched nor stop the one after
        // it.
        _server->send(QByteArray());
        _server->push(QStringLiteral("second"), QJsonArray{});
        socket()->pingHTTP();
        // settle() would not do here: it advances the clock and would run the events before the
        // next check can show that handling the reply alone dispatches nothing.
        QVERIFY(QTest::qWaitFor([&] { return postsInFlight() == 0; }, 5000));
        QVERIFY(_seen.isEmpty());
        Clock::get()->advance(0);
        QCOMPARE(_seen, (QStringList{"first", "second"}));
    }

    void tempTokenReplacesTheToken()
    {
        startWithToken(QStringLiteral("t1"));
        _server->push(QStringLiteral("setTempAuthToken"), QJsonArray{"t2"});
        socket()->pingHTTP();
        QVERIFY(settle());
        QCOMPARE(socket()->token(), QStringLiteral("t2"));
        // Changing the token must leave the session polling.
        QVERIFY(socket()->isPollTimerRunning());
    }

    void pollFaultsEndTheConnection_data()
    {
        QTest::addColumn<FakeServer::PollFault>("fault");
        QTest::addColumn<int>("timeoutMs");

        QTest::newRow("status 500") << FakeServer::PollFault::Status500 << 5000;
        QTest::newRow("a body that is not the protocol") << FakeServer::PollFault::NotProtocol << 5000;
        QTest::newRow("a redirect loop") << FakeServer::PollFault::RedirectLoop << 5000;
        QTest::newRow("a huge Content-Length, then the end") << FakeServer::PollFault::HugeContentLength << 5000;
        // Nothing ever arrives here, so only the client's own post timeout can end the connection.
        // The wait does not step the manual clock, so that timeout passes in real time, with 15 s
        // to spare.
        QTest::newRow("no reply") << FakeServer::PollFault::Hang << SSocketHTTP::POST_TIMEOUT_MS + 15000;
    }

    // However the endpoint fails, the connection ends (the overlay offers the player a new
    // attempt), polls no more, and a new sign-in works once the endpoint is sound again.
    void pollFaultsEndTheConnection()
    {
        QFETCH(FakeServer::PollFault, fault);
        QFETCH(int, timeoutMs);
        startWithToken(QStringLiteral("t1"));
        _server->setPollFault(fault);
        socket()->pingHTTP();
        QVERIFY(QTest::qWaitFor([&] { return !socket()->connectedAndAuth(); }, timeoutMs));
        // The close's log line is the connection's last post; none may follow it, not even the
        // redirections of a post still in flight. Posts to an endpoint that does not answer stay
        // on their way.
        QVERIFY(QTest::qWaitFor([&] { return methodsPostedSince(0).contains(QStringLiteral("log")); }, 5000));
        // A hanging post never finishes, so settle() would fail for that fault and is skipped.
        QVERIFY(fault == FakeServer::PollFault::Hang || settle());
        QVERIFY(!socket()->isPollTimerRunning());
        const int failed = int(posts().size());
        Clock::get()->advance(SSocketHTTP::POLL_MS);
        // posts() is the server's record, so a stray request needs some real time to show up in
        // it.
        QTest::qWait(100);
        QCOMPARE(int(posts().size()), failed);

        _server->setPollFault(FakeServer::PollFault::None);
        // The auth handler set by startWithToken() is still installed on this server, so the new
        // sign-in gets an answer.
        socket()->connectAndAuth(QString(), QStringLiteral("127.0.0.1"), 0);
        QVERIFY(waitForPosts(failed + 1));
        // The answer is paced; a post still hanging on the old connection keeps settle() waiting.
        QVERIFY(QTest::qWaitFor([&] {
            Clock::get()->advance(0);
            return socket()->connectedAndAuth();
        }, 5000));
    }

    void failedPostIsAnInputOutputError()
    {
        startWithToken(QStringLiteral("t1"));
        // With the server gone, the ping fails at the connection itself rather than with a bad
        // reply.
        delete _server;
        _server = nullptr;
        socket()->pingHTTP();
        QVERIFY(QTest::qWaitFor([&] { return !socket()->connectedAndAuth(); }, 5000));
        QVERIFY(!socket()->isPollTimerRunning());
    }

    // After a close nothing of the closed connection goes on: neither the early poll its last
    // reply asked for, nor the poll timer, nor a request; the next connection posts again.
    void nothingIsPostedAfterAClose()
    {
        startWithToken(QStringLiteral("t1"));
        // Nobody listens for this push; it only makes the reply non-empty, so that an early poll
        // is pending when close() is called.
        _server->push(QStringLiteral("first"), QJsonArray{});
        socket()->pingHTTP();
        QVERIFY(settle());
        const int mark = int(posts().size());
        socket()->close();
        // The one post allowed here is the log line of the close, which is why the auth post below
        // is waited for as mark + 2.
        QVERIFY(waitForPosts(mark + 1));
        QVERIFY(settle());
        Clock::get()->advance(SSocketHTTP::EARLY_POLL_MS);
        QCOMPARE(postsInFlight(), 0);
        Clock::get()->advance(SSocketHTTP::POLL_MS);
        QCOMPARE(postsInFlight(), 0);
        QVERIFY(!socket()->call(QStringLiteral("enterHall"), QJsonArray{1}));
        QCOMPARE(postsInFlight(), 0);
        socket()->connectAndAuth();
        QVERIFY(waitForPosts(mark + 2));
        QCOMPARE(methodsPostedSince(mark), (QStringList{"auth", "log"}));
    }

    void aReplyOfTheClosedConnectionIsIgnored()
    {
        startWithToken(QStringLiteral("t1"));
        // With logging off, close() posts no log line that could mix with the held polls this case
        // counts and releases by index.
        SLogs::getInstance()->setLevel(int(LogLevel::DISABLED));
        listen(QStringLiteral("stale"));
        listen(QStringLiteral("fresh"));
        _server->holdPollReplies(true);
        socket()->pingHTTP();
        QVERIFY(_server->waitForHeldPolls(1));
        socket()->close();
        // Queued after the close but before the release, so the message travels in the reply to
        // the old connection's poll.
        _server->push(QStringLiteral("stale"), QJsonArray{});
        _server->releaseHeldPoll(0);
        QVERIFY(settle());
        socket()->connectAndAuth();
        QVERIFY(_server->waitForHeldPolls(1));
        _server->push(QStringLiteral("fresh"), QJsonArray{});
        _server->releaseHeldPoll(0);
        _server->holdPollReplies(false);
        QVERIFY(settle());
        QVERIFY(socket()->connectedAndAuth());
        QCOMPARE(_seen, QStringList{"fresh"});
    }

    void invalidJsonInAReplyClosesAndDropsTheRest()
    {
        startWithToken(QStringLiteral("t1"));
        // Created after sign-in, so the first entry it records should be the parse error.
        QSignalSpy logged(SLogs::getInstance(), &SLogs::logged);
        listen(QStringLiteral("before"));
        listen(QStringLiteral("after"));
        _server->push(QStringLiteral("before"), QJsonArray{});
        _server->send("{not json");
        _server->push(QStringLiteral("after"), QJsonArray{});
        socket()->pingHTTP();
        QVERIFY(settle());
        QVERIFY(!socket()->connectedAndAuth());
        // The message ahead of the broken one is still delivered, although all three were queued
        // for the same poll.
        QCOMPARE(_seen, QStringList{"before"});
        QVERIFY(!logged.isEmpty());
        QCOMPARE(logged.first().at(1).toString(), QStringLiteral("SSocketHTTP.parseString, Error JSON: {not json"));
        // No early poll follows a broken reply.
        Clock::get()->advance(SSocketHTTP::EARLY_POLL_MS);
        QCOMPARE(postsInFlight(), 0);
    }

    void incorrectAuthTokenOverHttpSignsInAfresh()
    {
        startWithToken(QStringLiteral("t1"));
        listen(QStringLiteral("after"));
        _server->send(R"({"id":1,"error":{"code":1,"message":"IncorrectAuthToken"}})");
        // Unlike invalid JSON, this error does not discard the messages behind it, so the listener
        // must still see this one.
        _server->push(QStringLiteral("after"), QJsonArray{});
        socket()->pingHTTP();
        QVERIFY(settle());
        QVERIFY(socket()->token().isEmpty());
        QCOMPARE(_seen, QStringList{"after"});
        const int mark = int(posts().size());
        Clock::get()->advance(SSocketHTTP::INCORRECT_TOKEN_RECONNECT_MS);
        QVERIFY(waitForPosts(mark + 1));
        // Taking the post at mark rather than the last one also checks that nothing, such as a
        // poll with the old token, went out before the new auth.
        const HttpRequest auth = posts().at(mark);
        QVERIFY(!auth.query.hasQueryItem(QStringLiteral("token")));
        const QJsonObject request = QJsonDocument::fromJson(auth.body).object();
        QCOMPARE(request.value("method").toString(), QStringLiteral("auth"));
        QCOMPARE(request.value("params").toArray().size(), 4);
    }

    void aReplyOfOnlySeparatorsStillBringsAPoll()
    {
        startWithToken(QStringLiteral("t1"));
        // Uses up the early poll owed for the auth reply, so the one checked below can only come
        // from the reply made of separators.
        Clock::get()->advance(SSocketHTTP::EARLY_POLL_MS);
        QVERIFY(settle());
        _server->send(QByteArray());
        _server->send(QByteArray());
        socket()->pingHTTP();
        QVERIFY(settle());
        QVERIFY(_seen.isEmpty());
        const int mark = int(posts().size());
        Clock::get()->advance(SSocketHTTP::EARLY_POLL_MS);
        QCOMPARE(postsInFlight(), 1);
        QVERIFY(waitForPosts(mark + 1));
        QVERIFY(posts().last().body.isEmpty());
    }

    void repliesOutOfOrderDispatchInTheOrderTheyComplete()
    {
        startWithToken(QStringLiteral("t1"));
        listen(QStringLiteral("first"));
        listen(QStringLiteral("second"));
        _server->holdPollReplies(true);
        socket()->pingHTTP();
        QVERIFY(_server->waitForHeldPolls(1));
        socket()->pingHTTP();
        QVERIFY(_server->waitForHeldPolls(2));
        // A push goes out with the next poll released, so pushing just before each release decides
        // which reply carries which message. The later poll is answered first here.
        _server->push(QStringLiteral("second"), QJsonArray{});
        _server->releaseHeldPoll(1);
        // The other poll is still held, so waiting for zero in flight, as settle() does, would
        // time out.
        QVERIFY(QTest::qWaitFor([&] { return postsInFlight() == 1; }, 5000));
        _server->push(QStringLiteral("first"), QJsonArray{});
        _server->releaseHeldPoll(0);
        _server->holdPollReplies(false);
        QVERIFY(settle());
        QCOMPARE(_seen, (QStringList{"second", "first"}));
    }

    void aReplyPastTheBoundClosesTheConnection()
    {
        startWithToken(QStringLiteral("t1"));
        listen(QStringLiteral("huge"));
        // The text alone is as long as the bound, so the quotes and the message around it push the
        // whole over.
        _server->push(QStringLiteral("huge"), QString(SSocketHTTP::MAX_MESSAGE_BYTES, QLatin1Char('x')));
        socket()->pingHTTP();
        QVERIFY(settle());
        QVERIFY(!socket()->connectedAndAuth());
        QVERIFY(_seen.isEmpty());
    }
};

// Runs the cases under a QCoreApplication, which provides the event loop the sockets need without
// a display. The moc include after it is required because the Q_OBJECT class is defined in a
// source file.
QTEST_GUILESS_MAIN(TestHttp)
#include "tst_http.moc"
