/*
 * Exercises the fake server from the client's side over real local sockets: JSON requests on a raw
 * TCP connection, static HTTP content, and HTTP polls that carry the same kind of messages. Each
 * test builds its own server and asks it for its ports, so logs, scripted answers and queued
 * pushes start empty. Messages leaving the server end with the byte 0x03 on both transports, while
 * incoming ones have no separator. Waits go through helpers that keep the event loop turning, and
 * fail after a few seconds instead of hanging.
 */
#include "FakeServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <memory>
#include <tuple>

namespace {

// Gives null when no connection is made within three seconds, so callers check the pointer first.
// The system can complete a connection before the server has taken it, which is why tests that
// send from the server's side call waitForClient() next.
std::unique_ptr<QTcpSocket> connectTo(quint16 port)
{
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QHostAddress::LocalHost, port);
    if (!socket->waitForConnected(3000))
        return nullptr;
    return socket;
}

// Reads from the socket until `done` holds for what has arrived so far.
QByteArray readUntil(QTcpSocket& socket, const std::function<bool(const QByteArray&)>& done)
{
    QByteArray bytes;
    // The outcome is dropped on purpose: after a timeout the caller gets the bytes that did
    // arrive, and its own comparison shows what is lacking. Each pass drains the socket, so the
    // bytes have to be gathered across passes.
    std::ignore = QTest::qWaitFor([&] {
        bytes += socket.readAll();
        return done(bytes);
    }, 3000);
    return bytes;
}

// Counting end bytes is enough to count frames, because JSON must escape control characters and so
// cannot hold a bare 0x03. More than the asked number may come back if they arrive together.
QByteArray readFrames(QTcpSocket& socket, int count)
{
    return readUntil(socket, [count](const QByteArray& bytes) { return bytes.count('\x03') >= count; });
}

struct Reply
{
    // Stays 0 when the reply did not finish in time or carried no HTTP status, so it cannot pass
    // for a real answer.
    int status = 0;
    QByteArray body;
    QByteArray contentType;
};

// Takes the reply over: once finished, it is read and then scheduled for deletion, so the caller
// must not use the pointer again. A reply that has already finished is read at once.
Reply finish(QNetworkReply* reply)
{
    if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 3000))
        return {};
    Reply result{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
                 reply->header(QNetworkRequest::ContentTypeHeader).toByteArray()};
    reply->deleteLater();
    return result;
}

// The query is appended as it stands, so it has to be encoded already. The content type is set
// because Qt would otherwise label a posted body as form data.
QNetworkRequest pollRequest(const FakeServer& server, const QString& query)
{
    QNetworkRequest request(QUrl(server.httpBase() + "/tw/vorn?" + query));
    request.setRawHeader("pragma", "no-cache");
    request.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain");
    return request;
}

}

class TestFakeServer : public QObject
{
    Q_OBJECT
private slots:
    void tcpRequestsAreSplitIntoObjects_data();
    void tcpRequestsAreSplitIntoObjects();
    void scriptedAnswerAndPushAreFramed();
    void disconnectClientClosesTheSocket();
    void stoppedListeningRefusesUntilResumed();
    void servesStaticContentWithStatusAndQuery();
    void serveSequenceRepeatsItsLastReply();
    void pollCarriesTheAnswerAndLaterPushes();
    void keepAliveAnswersPipelinedRequestsInOrder();
    void connectionCloseIsHonoured();
    void heldPollsCompleteInReleaseOrder();
};

void TestFakeServer::tcpRequestsAreSplitIntoObjects_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QStringList>("methods");

    // Nothing stands between the two objects, so the first one's end can be told only from its
    // closing brace.
    QTest::newRow("two in one write")
        << QList<QByteArray>{R"({"method":"a","params":[],"id":1}{"method":"b","params":[],"id":2})"}
        << QStringList{"a", "b"};
    QTest::newRow("split inside a string")
        << QList<QByteArray>{R"({"method":"ch)", R"(at","params":["x"],"id":1})"} << QStringList{"chat"};
    // Counting braces without regard to strings would close the first object at the brace right
    // after the opening quote. Missing the escape would end the string at the inner quote and
    // close the object at the next brace.
    QTest::newRow("braces and escaped quotes in strings")
        << QList<QByteArray>{R"({"method":"say","params":["}{\"}"],"id":1}{"method":"b","params":[{}],"id":2})"}
        << QStringList{"say", "b"};
    // The bytes c3 a9 form one character, and each write holds half of it, so decoding write by
    // write would spoil the text. Plain literals are used because a raw one would not turn the
    // escapes into bytes.
    QTest::newRow("utf-8 split between writes")
        << QList<QByteArray>{QByteArray("{\"method\":\"n\",\"params\":[\"\xc3"), QByteArray("\xa9\"],\"id\":1}")}
        << QStringList{"n"};
}

void TestFakeServer::tcpRequestsAreSplitIntoObjects()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QStringList, methods);
    FakeServer server;
    auto socket = connectTo(server.tcpPort());
    QVERIFY(socket);
    QByteArray all;
    for (const QByteArray& chunk : chunks) {
        socket->write(chunk);
        socket->flush();
        all += chunk;
        // Each piece must have reached the server before the next is written; otherwise two pieces
        // could arrive in one read and the split would go untested.
        QVERIFY(QTest::qWaitFor([&] { return server.receivedBytes().size() == all.size(); }, 3000));
    }
    QVERIFY(server.waitForMessages(int(methods.size())));
    QCOMPARE(server.receivedBytes(), all);
    QStringList received;
    for (const QJsonObject& message : server.receivedMessages())
        received << message.value("method").toString();
    QCOMPARE(received, methods);
    QCOMPARE(server.connectionCount(), 1);
}

void TestFakeServer::scriptedAnswerAndPushAreFramed()
{
    FakeServer server;
    server.onRequest("auth", [](const QJsonObject& request) {
        return QJsonValue(QJsonObject{{"userId", 1234567}, {"echo", request.value("params")}});
    });
    // An undefined result means no answer at all: the first frame read below belongs to id 2, not
    // id 1.
    server.onRequest("silent", [](const QJsonObject&) { return QJsonValue(QJsonValue::Undefined); });
    QSignalSpy received(&server, &FakeServer::messageReceived);
    auto socket = connectTo(server.tcpPort());
    QVERIFY(socket);
    QVERIFY(server.waitForClient());
    socket->write(R"({"method":"silent","params":[],"id":1}{"method":"auth","params":["t"],"id":2})");
    // Waiting here fixes the order of the frames: the answer to auth is first, then the push, then
    // the error. Id 3 was never requested; the error is framed for whatever id it is given.
    QVERIFY(server.waitForMethod("auth"));
    server.push("ping", QJsonArray{});
    server.answerError(3, 302, "bad");

    const QList<QByteArray> frames = readFrames(*socket, 3).split('\x03');
    // Three end bytes split the data into four parts, the last one empty, which shows that nothing
    // follows the final frame.
    QCOMPARE(frames.size(), 4);
    QCOMPARE(frames.last(), QByteArray());
    QCOMPARE(QJsonDocument::fromJson(frames[0]).object(),
             (QJsonObject{{"id", 2}, {"result", QJsonObject{{"userId", 1234567}, {"echo", QJsonArray{"t"}}}}}));
    QCOMPARE(QJsonDocument::fromJson(frames[1]).object(), (QJsonObject{{"method", "ping"}, {"params", QJsonArray{}}}));
    QCOMPARE(QJsonDocument::fromJson(frames[2]).object(),
             (QJsonObject{{"id", 3}, {"error", QJsonObject{{"code", 302}, {"message", "bad"}}}}));
    QCOMPARE(received.size(), 2);
    QCOMPARE(server.receivedMessages("silent").size(), 1);
    QCOMPARE(server.queuedCount(), 0);
}

void TestFakeServer::disconnectClientClosesTheSocket()
{
    FakeServer server;
    auto socket = connectTo(server.tcpPort());
    QVERIFY(socket);
    QVERIFY(server.waitForClient());
    // Sent right before the disconnect, these bytes must still reach the client, so closing may
    // not discard pending output.
    server.sendRaw("{}\x03");
    server.disconnectClient();
    QVERIFY(QTest::qWaitFor([&] { return socket->state() == QAbstractSocket::UnconnectedState; }, 3000));
    QCOMPARE(socket->readAll(), QByteArray("{}\x03"));
    QVERIFY(!server.hasClient());

    // With no client connected the push is kept in the queue rather than dropped.
    server.push("afterClose", QJsonArray{});
    QCOMPARE(server.queuedCount(), 1);
}

void TestFakeServer::stoppedListeningRefusesUntilResumed()
{
    FakeServer server;
    // Remembered before listening stops, since the server must come back on the same port for a
    // client to find it again.
    const quint16 port = server.tcpPort();
    server.stopListening();
    QTcpSocket refused;
    refused.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(!refused.waitForConnected(3000));
    QCOMPARE(refused.error(), QAbstractSocket::ConnectionRefusedError);

    server.resumeListening();
    QCOMPARE(server.tcpPort(), port);
    auto socket = connectTo(port);
    QVERIFY(socket);
    QVERIFY(server.waitForClient());
    // The refused attempt leaves no trace in the count.
    QCOMPARE(server.connectionCount(), 1);
}

void TestFakeServer::servesStaticContentWithStatusAndQuery()
{
    FakeServer server;
    server.serve("/assets/locals.xml", "<locals/>");
    server.serve("/assets/broken.xml", "oops", 500, "text/plain");
    QNetworkAccessManager network;

    // The path is matched without its query, which is logged separately and checked below.
    const Reply ok = finish(network.get(QNetworkRequest(QUrl(server.httpBase() + "/assets/locals.xml?time=123"))));
    QCOMPARE(ok.status, 200);
    QCOMPARE(ok.body, QByteArray("<locals/>"));
    QCOMPARE(ok.contentType, QByteArray("text/xml; charset=utf-8"));
    QCOMPARE(finish(network.get(QNetworkRequest(QUrl(server.httpBase() + "/assets/broken.xml")))).status, 500);
    QCOMPARE(finish(network.get(QNetworkRequest(QUrl(server.httpBase() + "/missing.xml")))).status, 404);

    // The request for the unknown path is logged too, although it was answered with 404.
    QCOMPARE(server.httpRequests().size(), 3);
    const QList<HttpRequest> toLocals = server.httpRequestsTo("/assets/locals.xml");
    QCOMPARE(toLocals.size(), 1);
    QCOMPARE(toLocals[0].method, QByteArray("GET"));
    QCOMPARE(toLocals[0].query.queryItemValue("time"), QString("123"));
    QVERIFY(toLocals[0].headers.contains("host"));
}

void TestFakeServer::serveSequenceRepeatsItsLastReply()
{
    FakeServer server;
    // Three requests meet two scripted replies: 500, then 200, then 200 again, as the last one
    // stays in force.
    server.serveSequence("/list.xml", {{500, "first"}, {200, "second"}});
    QNetworkAccessManager network;
    const QUrl url(server.httpBase() + "/list.xml");
    QList<QPair<int, QByteArray>> replies;
    for (int i = 0; i < 3; ++i) {
        const Reply reply = finish(network.get(QNetworkRequest(url)));
        replies.append({reply.status, reply.body});
    }
    const QList<QPair<int, QByteArray>> expected{{500, "first"}, {200, "second"}, {200, "second"}};
    QCOMPARE(replies, expected);
    QVERIFY(server.waitForHttpRequests(3, 0));
}

void TestFakeServer::pollCarriesTheAnswerAndLaterPushes()
{
    FakeServer server;
    server.onRequest("auth", [](const QJsonObject&) { return QJsonValue(QJsonObject{{"authToken", "abc"}}); });
    QNetworkAccessManager network;

    // The answer travels in the response to the very post that carried the request.
    const Reply authReply = finish(network.post(pollRequest(server, "d=1"), R"({"method":"auth","params":[],"id":1})"));
    QCOMPARE(authReply.status, 200);
    QCOMPARE(authReply.body, QByteArray(R"({"id":1,"result":{"authToken":"abc"}})") + '\x03');

    // With nothing queued the poll completes at once with an empty body. The two pushes made
    // afterwards wait in the queue, and a single poll collects both in the order they were made.
    QCOMPARE(finish(network.post(pollRequest(server, "d=2&token=abc"), QByteArray())).body, QByteArray());
    server.push("first", QJsonArray{1});
    server.push("second", QJsonArray{2});
    const Reply poll = finish(network.post(pollRequest(server, "d=3&token=abc"), QByteArray()));
    QCOMPARE(poll.body, QByteArray(R"({"method":"first","params":[1]})" "\x03" R"({"method":"second","params":[2]})" "\x03"));

    // Three posts but one message: an empty body counts as an HTTP request only. The raw byte log
    // stays empty because it covers just the TCP side.
    QCOMPARE(server.receivedMessages().size(), 1);
    const QList<HttpRequest> polls = server.httpRequestsTo("/tw/vorn");
    QCOMPARE(polls.size(), 3);
    QCOMPARE(polls[2].query.queryItemValue("token"), QString("abc"));
    QCOMPARE(polls[2].headers.value("pragma"), QByteArray("no-cache"));
    QCOMPARE(server.receivedBytes(), QByteArray());
}

void TestFakeServer::keepAliveAnswersPipelinedRequestsInOrder()
{
    FakeServer server;
    server.serve("/a", "AAA");
    server.serve("/b", "BB");
    auto socket = connectTo(server.httpPort());
    QVERIFY(socket);
    // Both requests go out in one write, before any response, so the server has to find the second
    // in what remains after the first.
    socket->write("GET /a HTTP/1.1\r\nHost: x\r\n\r\nGET /b HTTP/1.1\r\nHost: x\r\n\r\n");
    const QByteArray bytes = readUntil(*socket, [](const QByteArray& got) { return got.endsWith("BB"); });
    QVERIFY(bytes.startsWith("HTTP/1.1 200 OK\r\n"));
    QVERIFY(bytes.contains("Content-Length: 3\r\n"));
    QVERIFY(bytes.contains("Connection: keep-alive\r\n"));
    QVERIFY(bytes.indexOf("AAA") < bytes.indexOf("BB"));
    QCOMPARE(socket->state(), QAbstractSocket::ConnectedState);
    QCOMPARE(server.httpRequests().size(), 2);
}

void TestFakeServer::connectionCloseIsHonoured()
{
    FakeServer server;
    auto socket = connectTo(server.httpPort());
    QVERIFY(socket);
    // The header promises four bytes and only three follow. The body already reads as complete
    // JSON, yet the request must not count until the fourth byte, a space, arrives.
    socket->write("POST /tw/vorn?d=1 HTTP/1.1\r\nConnection: close\r\nContent-Length: 4\r\n\r\n{ }");
    QTest::qWait(50);
    QCOMPARE(server.httpRequests().size(), 0);
    socket->write(" ");
    QVERIFY(QTest::qWaitFor([&] { return socket->state() == QAbstractSocket::UnconnectedState; }, 3000));
    const QByteArray bytes = socket->readAll();
    QVERIFY(bytes.contains("Connection: close\r\n"));
    // Matching the tail up to the blank line also proves that no body follows it.
    QVERIFY(bytes.endsWith("Content-Length: 0\r\nCache-Control: no-cache\r\nConnection: close\r\n\r\n"));
    QCOMPARE(server.httpRequests().size(), 1);
    QCOMPARE(server.httpRequests()[0].body, QByteArray("{ } "));
    // An object without a method is still recorded as a message.
    QCOMPARE(server.receivedMessages(), QList<QJsonObject>{QJsonObject{}});
}

void TestFakeServer::heldPollsCompleteInReleaseOrder()
{
    FakeServer server;
    server.holdPollReplies(true);
    QNetworkAccessManager network;
    QNetworkReply* first = network.post(pollRequest(server, "d=1&token=t"), QByteArray());
    QNetworkReply* second = network.post(pollRequest(server, "d=2&token=t"), QByteArray());
    QVERIFY(server.waitForHeldPolls(2));
    // A push goes to the poll that is released next, not to the oldest one. Releasing index 1
    // first therefore hands it to the second request, while the first stays open at index 0.
    server.push("forSecond", QJsonArray{});
    server.releaseHeldPoll(1);
    QVERIFY(QTest::qWaitFor([second] { return second->isFinished(); }, 3000));
    QVERIFY(!first->isFinished());
    server.push("forFirst", QJsonArray{});
    server.releaseHeldPoll(0);
    QCOMPARE(finish(second).body, QByteArray(R"({"method":"forSecond","params":[]})" "\x03"));
    QCOMPARE(finish(first).body, QByteArray(R"({"method":"forFirst","params":[]})" "\x03"));
}

// The sockets need an event loop but no window system, so a core application is enough.
QTEST_GUILESS_MAIN(TestFakeServer)
#include "tst_fakeserver.moc"
