#include "FakeServer.h"
#include "global/SGlobal.h"
#include "platform/Clock.h"
#include "sockets/SSocketHTTP.h"
#include "TidewardenProfile.h"
#include "tidewarden.h"

#include <QtTest>

// The HTTP polling transport against the fake server's polling endpoint, with the client's clock
// stepped by hand: no real waiting for the 3 s and 0.5 s polls.
class TestHttp : public QObject
{
    Q_OBJECT

private:
    FakeServer* _server = nullptr;
    int _answerAuth = 0;

    SSocketHTTP* socket() { return SSocketHTTP::getInstance(); }
    QList<HttpRequest> posts() { return _server->httpRequestsTo(QStringLiteral("/tw/vorn")); }
    bool waitForPosts(int count) { return QTest::qWaitFor([&] { return posts().size() >= count; }, 3000); }

    // Lets replies arrive and the paced events run.
    void settle()
    {
        QTest::qWait(60);
        Clock::get()->advance(0);
    }

    void startWithToken(const QString& token)
    {
        _server->onRequest(QStringLiteral("auth"), [token](const QJsonObject&) {
            return QJsonValue(QJsonObject{{"userId", 1000001}, {"authToken", token}});
        });
        socket()->connectAndAuth(QString(), QStringLiteral("127.0.0.1"), 0);
        QVERIFY(waitForPosts(1));
        settle();
        QVERIFY(QTest::qWaitFor([&] { return socket()->connectedAndAuth(); }, 3000));
    }

private slots:
    void initTestCase()
    {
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
        settings.httpURL = _server->httpBase() + QStringLiteral("/tw/vorn");
        TidewardenProfile::getInstance()->configure(settings);
        socket()->resetToken();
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
        QCOMPARE(first.query.queryItemValue(QStringLiteral("d")), QString::number(Clock::get()->nowMs()));
        QVERIFY(!first.query.hasQueryItem(QStringLiteral("token")));
        QCOMPARE(QJsonDocument::fromJson(first.body).object().value("method").toString(), QStringLiteral("auth"));

        Clock::get()->advance(SSocketHTTP::POLL_MS);
        QTest::qWait(80);
        QCOMPARE(posts().size(), 1);
        socket()->call(QStringLiteral("enterHall"), QJsonArray{1});
        QTest::qWait(80);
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
        QCOMPARE(poll.query.queryItemValue(QStringLiteral("token"), QUrl::FullyEncoded), QStringLiteral("a%20b%2Bc%2Fd-._~"));
        settle();
        // An empty reply brings no early poll; the 3 s timer brings the next one.
        const int afterEarly = int(posts().size());
        Clock::get()->advance(SSocketHTTP::EARLY_POLL_MS);
        QTest::qWait(60);
        QCOMPARE(int(posts().size()), afterEarly);
        Clock::get()->advance(SSocketHTTP::POLL_MS);
        QVERIFY(waitForPosts(afterEarly + 1));
    }

    void pushesOfAReplyRunOnLaterTurnsInOrder()
    {
        startWithToken(QStringLiteral("t1"));
        QStringList seen;
        QObject owner;
        for (const char* method : {"first", "second"}) {
            socket()->addListener(QString::fromLatin1(method), &owner, [&seen](const SocketEvent& e) { seen << e.type; });
        }
        _server->push(QStringLiteral("first"), QJsonArray{});
        _server->send(QByteArray());
        _server->push(QStringLiteral("second"), QJsonArray{});
        const int before = int(posts().size());
        socket()->pingHTTP();
        QVERIFY(waitForPosts(before + 1));
        QTest::qWait(80);
        QVERIFY(seen.isEmpty());
        Clock::get()->advance(0);
        QCOMPARE(seen, (QStringList{"first", "second"}));
    }

    void tempTokenReplacesTheToken()
    {
        startWithToken(QStringLiteral("t1"));
        _server->push(QStringLiteral("setTempAuthToken"), QJsonArray{"t2"});
        socket()->pingHTTP();
        QTest::qWait(80);
        settle();
        QCOMPARE(socket()->token(), QStringLiteral("t2"));
        QVERIFY(socket()->isPollTimerRunning());
    }

    void failedPostIsAnInputOutputError()
    {
        startWithToken(QStringLiteral("t1"));
        delete _server;
        _server = nullptr;
        socket()->pingHTTP();
        QVERIFY(QTest::qWaitFor([&] { return !socket()->connectedAndAuth(); }, 5000));
        QVERIFY(!socket()->isPollTimerRunning());
    }
};

QTEST_GUILESS_MAIN(TestHttp)
#include "tst_http.moc"
