/*
 * Sends well-formed, broken and awkward requests to a running server, over the game socket and
 * over HTTP polling, and checks the answers, status codes and log lines that result. The tests
 * share one server, apart from the polling sign-in, which needs a count of players that no other
 * test has touched. Where a request must stay unanswered on the socket, one with a known id is
 * sent behind it, and that id has to come next. Log checks wait and collect, since the server's
 * output reaches the test some time after the request.
 */
#include "ServerTestCase.h"
#include "ServerWire.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>
#include <tuple>

using namespace ServerWire;

// The message layer of both transports: framing, requests that get no answer, log lines, the polling endpoint and requests before a sign-in.
class TestServerProtocol : public ServerTestCase
{
    Q_OBJECT
private slots:
    void initTestCase() { startServer(); }
    void cleanupTestCase() { stopServer(); }
    void quietRequestsGetNoAnswer();
    void logLinesStayOnOneLine_data();
    void logLinesStayOnOneLine();
    void socketRequestsNeedNoTerminator_data();
    void socketRequestsNeedNoTerminator();
    void pollingAuthAndPolls();
    void pollingRefusesUnknownTokens_data();
    void pollingRefusesUnknownTokens();
    void pollingEndpointOnlyTakesPost();
    void logsEachRequest();
    void requestsBeforeSignInAreRefused_data();
    void requestsBeforeSignInAreRefused();
};

// Requests sent for the record get neither an answer nor an error: the next answer is the sign-in's.
void TestServerProtocol::quietRequestsGetNoAnswer()
{
    ProtocolClient client(_server.tcpPort());
    QVERIFY(client.connected());
    client.signIn(guestAuth(1));
    // The log request has to stay last: its line is what the test waits for below, and once it has
    // arrived, what the server logged about the earlier requests has arrived too.
    const QList<QPair<QString, QJsonArray>> requests{
        {"updateSocialInfo", {"Guest 1234", "http://127.0.0.1:8181/guest0.png"}}, {"setSubscribeMode", {1}},
        {"changeLanguage", {"en"}}, {"notificationReceived", {17}},
        {"log", {3, "2024-01-02 03:04:05", "quiet line"}}};
    // The ids run from 11 to 15, so an answer to one of these cannot pass for the sign-in's 99.
    int id = 10;
    for (const auto& [method, params] : requests)
        client.write(text({{"method", method}, {"params", params}, {"id", ++id}}));
    client.write(text(guestAuth(99)));
    QCOMPARE(client.readAnswers(1).value(0)["id"].toInt(), 99);

    QByteArray log;
    // What a call reads is appended, as the line may come in pieces. The wait ends at the match or
    // after three seconds.
    QVERIFY(QTest::qWaitFor([&] {
        log += _server.readLog();
        return log.contains("log 3 2024-01-02 03:04:05 quiet line\n");
    }, 3000));
    // Silence alone would also fit a method the server does not know, so the log must not list one
    // of these as unanswered.
    for (const auto& [method, params] : requests)
        QVERIFY2(!log.contains("unanswered method " + method.toUtf8()), log.constData());
}

void TestServerProtocol::logLinesStayOnOneLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QByteArray>("logged");

    QTest::newRow("line breaks") << "one\ntwo\r\nFORGED" << QByteArray("one\\u000atwo\\u000d\\u000aFORGED\n");
    // The client's own backslash is doubled, so \x is logged as \\x and cannot be confused with an
    // escape that the server wrote.
    QTest::newRow("escape sequences") << "\x1b[2Jred\\x" << QByteArray("\\u001b[2Jred\\\\x\n");
    QTest::newRow("separators and direction marks")
        << QString::fromUtf8("a\u2028b\u202ec") << QByteArray("a\\u2028b\\u202ec\n");
    // The text is cut after 2000 characters and the cut is marked: 3000 go in, 2000 and three dots
    // come out.
    QTest::newRow("long text") << QString(3000, 'w') << QByteArray(2000, 'w') + "...\n";
}

// A client cannot forge lines of the server's log, nor flood it.
void TestServerProtocol::logLinesStayOnOneLine()
{
    QFETCH(QString, line);
    QFETCH(QByteArray, logged);
    ProtocolClient client(_server.tcpPort());
    QVERIFY(client.connected());
    // The time parameter holds a line break as well, since it is text from the client just like
    // the line itself.
    client.write(text({{"method", "log"}, {"params", QJsonArray{4, QString("when\nFORGED"), line}}}));
    QByteArray log;
    const bool found = QTest::qWaitFor([&] {
        log += _server.readLog();
        return log.contains("log 4 when\\u000aFORGED " + logged);
    }, 3000);
    QVERIFY2(found, log.constData());
    // Escaped, the word stays in the middle of a line; at the start of one it would look like an
    // entry of the server's own.
    QVERIFY(!log.contains("\nFORGED"));
}

void TestServerProtocol::socketRequestsNeedNoTerminator_data()
{
    QTest::addColumn<QList<QByteArray>>("writes");

    // The fourth parameter is the text }]"{ with its quote escaped. To find the end of the
    // request, the server has to skip brackets inside strings and know that \" does not close one.
    const QByteArray trickyAuth = R"({"method":"auth","params":["AND","0.0.11","2016.02.16","}]\"{"],"id":1})";
    const QByteArray unknown = R"({"method":"noSuchMethod","params":[],"id":2})";
    const QByteArray auth = text(guestAuth(3));
    const QByteArray all = trickyAuth + unknown + auth;
    QTest::newRow("one write") << QList<QByteArray>{all};
    // The first 60 bytes end right after the escaped quote, so the server must remember between
    // two reads that it is inside a string. Changing the text before that point moves the split.
    QTest::newRow("split inside a string") << QList<QByteArray>{all.left(60), all.mid(60)};
    // Each byte is a write of its own, though TCP may join several on the way.
    QTest::newRow("byte by byte") << [&] {
        QList<QByteArray> bytes;
        for (const char byte : all)
            bytes.append(QByteArray(1, byte));
        return bytes;
    }();
}

// Brackets inside strings do not end a request, and unknown methods get no answer.
void TestServerProtocol::socketRequestsNeedNoTerminator()
{
    QFETCH(QList<QByteArray>, writes);
    ProtocolClient client(_server.tcpPort());
    QVERIFY(client.connected());
    for (const QByteArray& bytes : writes)
        client.write(bytes);
    const QList<QJsonObject> answers = client.readAnswers(2);
    // Comes before the indexing below, which needs both entries. The unknown method's id 2 has to
    // be missing between 1 and 3.
    QCOMPARE(answers.size(), 2);
    QCOMPARE(answers[0]["id"].toInt(), 1);
    QCOMPARE(answers[1]["id"].toInt(), 3);
    QVERIFY(answers[1]["result"]["userId"].toInteger() >= 1000000);
}

// The reply to a request carries its answer and the pushes that it causes; a poll with nothing
// waiting is empty.
void TestServerProtocol::pollingAuthAndPolls()
{
    // A server of its own, so that the count of players on line is exactly 1.
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    const QList<QJsonObject> answers = post(server.httpPort(), QString(), text(guestAuth(1)));
    QCOMPARE(answers.size(), 4);
    QCOMPARE(answers[0]["id"].toInt(), 1);
    const QString token = answers[0]["result"]["authToken"].toString();
    QVERIFY(answers[0]["result"]["userId"].toInteger() >= 1000000);
    QVERIFY(!token.isEmpty());
    QCOMPARE(texts(answers.mid(1)), texts({onlineUsers(1), mainPurse(10000), halls()}));

    // Built by hand and not with post(), to see the status and the raw body: an idle poll is a 200
    // without a single byte.
    const Reply poll = finish(_network.post(pollRequest(server.httpPort(), token), QByteArray()));
    QCOMPARE(poll.status, 200);
    QCOMPARE(poll.body, QByteArray());
    QCOMPARE(post(server.httpPort(), token, R"({"method":"noSuchMethod","params":[],"id":2})"), QList<QJsonObject>{});
}

void TestServerProtocol::pollingRefusesUnknownTokens_data()
{
    QTest::addColumn<QString>("token");
    // An empty body makes the request a plain poll.
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("poll with an unknown token") << "NoSuchToken123" << QByteArray();
    QTest::newRow("poll without a token") << QString() << QByteArray();
    QTest::newRow("request without a token") << QString() << QByteArray(R"({"method":"enterHall","params":[1],"id":3})");
    QTest::newRow("request with an unknown token")
        << "NoSuchToken123" << QByteArray(R"({"method":"enterHall","params":[1],"id":3})");
}

void TestServerProtocol::pollingRefusesUnknownTokens()
{
    QFETCH(QString, token);
    QFETCH(QByteArray, body);
    const QList<QJsonObject> answers = post(_server.httpPort(), token, body);
    QCOMPARE(answers.size(), 1);
    QCOMPARE(answers[0]["error"]["message"].toString(), QString("IncorrectAuthToken"));
    // The rows that send id 3 get no id back either, so a client cannot match this refusal to a
    // request by its id.
    QVERIFY(!answers[0].contains("id"));
}

void TestServerProtocol::pollingEndpointOnlyTakesPost()
{
    QCOMPARE(statusOf(rawHttp(_server.httpPort(), "GET /tw/vorn?d=1 HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n")), 405);
    // Five bytes are announced and five are sent, so the request is complete and it is the broken
    // JSON that earns the 400.
    QCOMPARE(statusOf(rawHttp(_server.httpPort(), "POST /tw/vorn HTTP/1.1\r\nContent-Length: 5\r\nConnection: close\r\n\r\n{nope")),
             400);
    QCOMPARE(statusOf(rawHttp(_server.httpPort(), "NONSENSE\r\n\r\n")), 400);
}

void TestServerProtocol::logsEachRequest()
{
    // The query is a mark to look for in the log, where the status has to follow it.
    QCOMPARE(finish(_network.get(QNetworkRequest(QUrl(QString("http://127.0.0.1:%1/pic.svg?mark=77").arg(_server.httpPort()))))).status,
             200);
    ProtocolClient client(_server.tcpPort());
    QVERIFY(client.connected());
    QByteArray log;
    QVERIFY(QTest::qWaitFor([&] {
        log += _server.readLog();
        return log.contains("/pic.svg?mark=77 200") && log.contains(" connected");
    }, 3000));
}

void TestServerProtocol::requestsBeforeSignInAreRefused_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QJsonArray>("params");

    QTest::newRow("enterHall") << "enterHall" << QJsonArray{1};
    QTest::newRow("leaveHall") << "leaveHall" << QJsonArray{};
    QTest::newRow("createTable") << "createTable" << QJsonArray{};
    QTest::newRow("joinTable") << "joinTable" << QJsonArray{1234567};
    QTest::newRow("leaveTable") << "leaveTable" << QJsonArray{};
    QTest::newRow("deployShips") << "deployShips" << flat(FLEET);
    QTest::newRow("fire") << "fire" << QJsonArray{5};
    QTest::newRow("surrender") << "surrender" << QJsonArray{};
}

void TestServerProtocol::requestsBeforeSignInAreRefused()
{
    QFETCH(QString, method);
    QFETCH(QJsonArray, params);
    ProtocolClient client(_server.tcpPort());
    QVERIFY(client.connected());
    // The client is connected but has sent no auth. Unlike the polling refusal of a bad token,
    // this one names the request's id.
    const QJsonObject refused = client.request(call(method, params, 5));
    QCOMPARE(refused["id"].toInt(), 5);
    QCOMPARE(errorCode(refused), 403);
    QCOMPARE(refused["error"]["message"].toString(), QString("Not signed in"));
}

// No window is needed: this main() sets up a QCoreApplication, whose event loop is enough for the
// sockets and the server process.
QTEST_GUILESS_MAIN(TestServerProtocol)
#include "tst_server_protocol.moc"
