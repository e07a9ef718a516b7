/*
 * Signs players in as guests, by token and by device, over the socket and over HTTP polling, and
 * checks who they turn out to be and what the server pushes to them and to the others. The order
 * of messages is the main tool: a sign-in gives its answer, then the count of players on line, the
 * purse, the halls and, if set, a notice. Since pushes queue up on a socket, the next message read
 * also proves that nothing else came before it. Tests that compare the count or need special
 * options start their own server, and the rest share one.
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

// Signing in over the socket and over polling: guests, tokens, devices, the protocol version, what follows a sign-in and who counts as on line.
class TestServerSignIn : public ServerTestCase
{
    Q_OBJECT
private slots:
    // Players of earlier tests may still be on line at this server, so the tests that use it do
    // not compare the count.
    void initTestCase() { startServer(); }
    void cleanupTestCase() { stopServer(); }
    void socketAuthGivesAGuestIdAndToken();
    void tokenAuthKeepsThePlayer_data();
    void tokenAuthKeepsThePlayer();
    void unknownTokenIsRefused_data();
    void unknownTokenIsRefused();
    void deviceAuthKeepsThePlayer_data();
    void deviceAuthKeepsThePlayer();
    void wrongProtocolIsRefused_data();
    void wrongProtocolIsRefused();
    void signInPushesCountPurseAndHalls_data();
    void signInPushesCountPurseAndHalls();
    void onlineCountFollowsSockets();
    void aCrowdSigningInCostsOnePushOfTheCountAnInterval();
    void everyoneOfALargeCrowdHearsTheLastCountAndThePings();
    void aSignInsAnswerAndPushesLeaveInOneWrite();
    void refusedAuthSignsTheSocketOut();
    void onlineCountFollowsPolling();
    void pingsGoToSignedInSockets();
    void noticeFollowsEachSignIn_data();
    void noticeFollowsEachSignIn();
};

void TestServerSignIn::socketAuthGivesAGuestIdAndToken()
{
    const QJsonObject first = socketGuest();
    const QJsonObject second = socketGuest();
    for (const QJsonObject& answer : {first, second}) {
        QCOMPARE(answer.value("id").toInt(), 1);
        const QJsonObject result = answer.value("result").toObject();
        const qint64 userId = result.value("userId").toInteger();
        // Ids have seven digits; other tests lean on this when they ask for at least 1000000.
        QVERIFY2(userId >= 1000000 && userId <= 9999999, qPrintable(QString::number(userId)));
        QVERIFY(QRegularExpression("^[A-Za-z0-9]{16,}$").match(result.value("authToken").toString()).hasMatch());
    }
    QVERIFY(first["result"]["userId"] != second["result"]["userId"]);
    QVERIFY(first["result"]["authToken"] != second["result"]["authToken"]);
}

void TestServerSignIn::tokenAuthKeepsThePlayer_data()
{
    QTest::addColumn<bool>("overHttp");
    QTest::newRow("socket") << false;
    QTest::newRow("http polling") << true;
}

void TestServerSignIn::tokenAuthKeepsThePlayer()
{
    QFETCH(bool, overHttp);
    // The player is made on a socket in both rows, so the polling row also shows that a token
    // works across the two transports.
    const QJsonObject guest = socketGuest()["result"].toObject();
    const QString token = guest["authToken"].toString();
    QVERIFY(!token.isEmpty());

    QJsonObject again;
    if (overHttp) {
        const QList<QJsonObject> answers = post(_server.httpPort(), QString(), text(tokenAuth(token, 7)));
        QCOMPARE(answers.size(), 4);
        again = answers.first();
        // Just the method is compared, as the number depends on the tests that ran before on the
        // shared server.
        QCOMPARE(answers[1]["method"].toString(), QString("setOnlineUsers"));
        QCOMPARE(texts(answers.mid(2)), texts({mainPurse(10000), halls()}));
    } else {
        ProtocolClient client(_server.tcpPort());
        QVERIFY(client.connected());
        again = client.request(tokenAuth(token, 7));
    }
    QCOMPARE(again.value("id").toInt(), 7);
    const QJsonObject result = again.value("result").toObject();
    QCOMPARE(result.value("userId"), guest.value("userId"));
    // Signing in does not renew the token, so a client can go on using the one it has stored.
    QCOMPARE(result.value("authToken").toString(), token);
}

void TestServerSignIn::unknownTokenIsRefused_data()
{
    // JSON values, since two of the rows send a token that is not text.
    QTest::addColumn<QJsonValue>("token");

    QTest::newRow("unknown") << QJsonValue("NoSuchToken123");
    QTest::newRow("empty") << QJsonValue("");
    QTest::newRow("not a text") << QJsonValue(1234567);
    QTest::newRow("null") << QJsonValue(QJsonValue::Null);
}

// A refusal is the only answer: no pushes follow it, so the next message is the next answer.
void TestServerSignIn::unknownTokenIsRefused()
{
    QFETCH(QJsonValue, token);
    ProtocolClient client(_server.tcpPort());
    QVERIFY(client.connected());
    // The token is the single parameter. Such a request counts as a sign-in by token whatever the
    // type of the value, hence the 302; no parameter at all, or two of them, gives 305, as
    // wrongProtocolIsRefused shows.
    const QJsonObject answer = client.request(authWith({token}, 4));
    QCOMPARE(answer["id"].toInt(), 4);
    QCOMPARE(answer["error"]["code"].toInt(), 302);
    QVERIFY(!answer.contains("result"));
    // The guest signs in on the same socket, so the refusal did not close it.
    QCOMPARE(client.request(guestAuth(5))["id"].toInt(), 5);
}

void TestServerSignIn::deviceAuthKeepsThePlayer_data()
{
    QTest::addColumn<QJsonArray>("first");
    QTest::addColumn<QJsonArray>("second");
    QTest::addColumn<bool>("secondOverHttp");
    QTest::addColumn<bool>("samePlayer");

    // The device id is the last parameter here, at index 4, and starts with MD.
    const QJsonArray device{"AND", "0.0.11", "2016.02.16", "", "MDphone-1"};
    const QJsonArray otherDevice{"AND", "0.0.11", "2016.02.16", "", "MDphone-2"};
    // The device id follows a social id and its key, at index 6 and not 4, and still has to lead
    // to the same player.
    const QJsonArray socialOnDevice{"AND", "0.0.11", "2016.02.16", "", "FB100", "key", "MDphone-1"};
    // At index 5, the place of the social key, the same text is no device id, so two such sign-ins
    // give two players.
    const QJsonArray socialKeyLikeADevice{"AND", "0.0.11", "2016.02.16", "", "FB100", "MDphone-1"};
    // Nothing follows the prefix. If that counted as a device id, all devices without one would
    // share a single player.
    const QJsonArray emptyDeviceId{"AND", "0.0.11", "2016.02.16", "", "MD"};
    const QJsonArray guest{"AND", "0.0.11", "2016.02.16", ""};
    QTest::newRow("same device") << device << device << false << true;
    QTest::newRow("same device over http") << device << device << true << true;
    QTest::newRow("same device after social params") << socialOnDevice << device << false << true;
    QTest::newRow("other device") << device << otherDevice << false << false;
    QTest::newRow("device then guest") << device << guest << false << false;
    QTest::newRow("guests") << guest << guest << false << false;
    QTest::newRow("empty device id") << emptyDeviceId << emptyDeviceId << false << false;
    QTest::newRow("social key that looks like a device") << socialKeyLikeADevice << socialKeyLikeADevice << false << false;
}

// The first socket stays open, so the second sign-in of a device also takes its player over.
void TestServerSignIn::deviceAuthKeepsThePlayer()
{
    QFETCH(QJsonArray, first);
    QFETCH(QJsonArray, second);
    QFETCH(bool, secondOverHttp);
    QFETCH(bool, samePlayer);
    ProtocolClient client(_server.tcpPort());
    QVERIFY(client.connected());
    // MDphone-1 may be known from an earlier row, so the test compares the two sign-ins of its own
    // row and does not expect a new player here.
    const QJsonObject one = client.request(authWith(first, 1))["result"].toObject();
    QJsonObject two;
    if (secondOverHttp) {
        two = post(_server.httpPort(), QString(), text(authWith(second, 2))).value(0)["result"].toObject();
    } else {
        ProtocolClient again(_server.tcpPort());
        QVERIFY(again.connected());
        // The second socket closes at the end of this block, by which time the result has been
        // copied out.
        two = again.request(authWith(second, 2))["result"].toObject();
    }
    // Two failed sign-ins would both lack an id and so compare equal; these two checks keep that
    // from passing as the same player.
    QVERIFY(one["userId"].toInteger() >= 1000000);
    QVERIFY(two["userId"].toInteger() >= 1000000);
    QCOMPARE(one["userId"] == two["userId"], samePlayer);
    QCOMPARE(one["authToken"] == two["authToken"], samePlayer);
}

void TestServerSignIn::wrongProtocolIsRefused_data()
{
    QTest::addColumn<QJsonArray>("params");

    QTest::newRow("older version") << QJsonArray{"AND", "0.0.11", "2015.01.01", ""};
    QTest::newRow("empty version") << QJsonArray{"AND", "0.0.11", "", ""};
    // The digits of the accepted version, but as a number: the version has to be text.
    QTest::newRow("version as a number") << QJsonArray{"AND", "0.0.11", 20160216, ""};
    QTest::newRow("version missing") << QJsonArray{"AND", "0.0.11"};
    QTest::newRow("no params") << QJsonArray{};
    // A version one day newer than the accepted 2016.02.16 is refused like an older one, and a
    // device id does not change that.
    QTest::newRow("device login") << QJsonArray{"AND", "0.0.11", "2016.02.17", "", "MDphone-1"};
}

void TestServerSignIn::wrongProtocolIsRefused()
{
    QFETCH(QJsonArray, params);
    ProtocolClient client(_server.tcpPort());
    QVERIFY(client.connected());
    const QJsonObject answer = client.request(authWith(params, 6));
    QCOMPARE(answer["id"].toInt(), 6);
    QCOMPARE(answer["error"]["code"].toInt(), 305);
    QCOMPARE(answer["error"]["message"].toString(), QString("Wrong protocol"));
    QVERIFY(!answer.contains("result"));
    QCOMPARE(client.request(guestAuth(7))["id"].toInt(), 7);
}

void TestServerSignIn::signInPushesCountPurseAndHalls_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QJsonObject>("auth");
    QTest::addColumn<bool>("overHttp");
    QTest::addColumn<qint64>("money");
    QTest::addColumn<int>("turnMs");

    // A value has to be streamed with the exact type of its column, hence the qint64 casts in
    // these rows.
    QTest::newRow("guest on a socket") << QStringList{} << guestAuth(1) << false << qint64(10000) << 30000;
    QTest::newRow("guest polling") << QStringList{} << guestAuth(1) << true << qint64(10000) << 30000;
    QTest::newRow("device, set balance") << QStringList{"--start-money", "250"} << deviceAuth("tab", 1) << false
                                         << qint64(250) << 30000;
    QTest::newRow("polling, no balance") << QStringList{"--start-money", "0"} << guestAuth(1) << true << qint64(0)
                                         << 30000;
    QTest::newRow("set turn time") << QStringList{"--turn-ms", "45000"} << guestAuth(1) << false << qint64(10000) << 45000;
}

// The answer comes first, then the count of players on line, the player's purse and the halls.
void TestServerSignIn::signInPushesCountPurseAndHalls()
{
    QFETCH(QStringList, options);
    QFETCH(QJsonObject, auth);
    QFETCH(bool, overHttp);
    QFETCH(qint64, money);
    QFETCH(int, turnMs);
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments(options)));
    // In the polling rows this socket stays open without signing in, so the count of 1 also shows
    // that a bare connection is no player.
    ProtocolClient client(server.tcpPort());
    QVERIFY(client.connected());
    const QList<QJsonObject> messages =
        overHttp ? post(server.httpPort(), QString(), text(auth)) : client.signIn(auth);
    QCOMPARE(messages.size(), 4);
    QCOMPARE(messages[0]["id"].toInt(), 1);
    QVERIFY(messages[0]["result"]["userId"].toInteger() >= 1000000);
    // keys() sorts the names, so this is alphabetical order and not that of the message. The exact
    // list also rules out a game entry, which belongs to --single-game.
    QCOMPARE(messages[0]["result"].toObject().keys(), QStringList({"authToken", "userId"}));
    QCOMPARE(texts(messages.mid(1)), texts({onlineUsers(1), mainPurse(money), halls(turnMs)}));

    // Signing in again tells the count, the purse and the halls again.
    const QString token = messages[0]["result"]["authToken"].toString();
    // The same player again, so the count stays at 1. When polling, the token goes both with the
    // HTTP request and inside the auth message.
    const QList<QJsonObject> again =
        overHttp ? post(server.httpPort(), token, text(tokenAuth(token, 2))) : client.signIn(tokenAuth(token, 2));
    QCOMPARE(again.size(), 4);
    QCOMPARE(again[0]["result"], messages[0]["result"]);
    QCOMPARE(texts(again.mid(1)), texts({onlineUsers(1), mainPurse(money), halls(turnMs)}));
}

void TestServerSignIn::onlineCountFollowsSockets()
{
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    ProtocolClient first(server.tcpPort());
    ProtocolClient device(server.tcpPort());
    ProtocolClient sameDevice(server.tcpPort());
    ProtocolClient third(server.tcpPort());
    ProtocolClient fourth(server.tcpPort());
    // Five sockets are open but not signed in, and the first count below is still 1.
    for (ProtocolClient* client : {&first, &device, &sameDevice, &third, &fourth})
        QVERIFY(client->connected());

    // mid(1, 1) is the message right after the answer, which is the count.
    QCOMPARE(texts(first.signIn(guestAuth(1)).mid(1, 1)), text(onlineUsers(1)));
    QCOMPARE(texts(device.signIn(deviceAuth("pad", 1)).mid(1, 1)), text(onlineUsers(2)));
    QCOMPARE(texts(first.read(1)), text(onlineUsers(2)));
    // The same player on a second socket: the count stays, and the first socket speaks for no one.
    QCOMPARE(texts(sameDevice.signIn(deviceAuth("pad", 1)).mid(1, 1)), text(onlineUsers(2)));
    QCOMPARE(texts(third.signIn(guestAuth(1)).mid(1, 1)), text(onlineUsers(3)));
    // The next count that the first player reads is 3, with no second 2 before it: the takeover
    // was not announced to the others.
    QCOMPARE(texts(first.read(1)), text(onlineUsers(3)));
    QCOMPARE(texts(sameDevice.read(1)), text(onlineUsers(3)));
    // The old socket has no player any more, so its refused sign-in takes nobody off line; the
    // count of 4 below bears this out.
    QCOMPARE(device.request(tokenAuth("NoSuchToken123", 2)).value("error")["code"].toInt(), 302);

    // Closing the socket that was taken over leaves its player on line.
    device.close();
    // On line now are first, sameDevice, third and fourth.
    QCOMPARE(texts(fourth.signIn(guestAuth(1)).mid(1, 1)), text(onlineUsers(4)));
    QCOMPARE(texts(first.read(1)), text(onlineUsers(4)));

    fourth.close();
    // Waiting for this push before the next close keeps the two changes apart; too close together,
    // they could be told as one count.
    QCOMPARE(texts(first.read(1)), text(onlineUsers(3)));
    sameDevice.close();
    QCOMPARE(texts(first.read(1)), text(onlineUsers(2)));
    // This player has read nothing since its sign-in, so the three changes are still queued, in
    // the order they happened.
    QCOMPARE(texts(third.read(3)), texts({onlineUsers(4), onlineUsers(3), onlineUsers(2)}));
}

// Each newcomer is told the count at once; the players already on line hear of a change at once
// and then at most once in the interval, with the count as it stands by then.
void TestServerSignIn::aCrowdSigningInCostsOnePushOfTheCountAnInterval()
{
    LocalServerProcess server;
    // The five sign-ins below have to fit into one such interval for the first player to hear 2
    // and then 6.
    QVERIFY(server.start(serverArguments({"--online-push-ms", "1500"})));
    ProtocolClient first(server.tcpPort());
    QVERIFY(first.connected());
    QCOMPARE(texts(first.signIn(guestAuth(1)).mid(1, 1)), text(onlineUsers(1)));
    // Held by pointer, a client keeps its address while the vector grows, and dropping it from the
    // vector ends its connection.
    std::vector<std::unique_ptr<ProtocolClient>> crowd;
    for (int count = 2; count <= 6; ++count) {
        crowd.push_back(std::make_unique<ProtocolClient>(server.tcpPort()));
        QVERIFY(crowd.back()->connected());
        QCOMPARE(texts(crowd.back()->signIn(guestAuth(1)).mid(1, 1)), text(onlineUsers(count)));
    }
    // The second player is announced at once. The counts 3, 4 and 5 fall into the interval and are
    // not sent to this player.
    QCOMPARE(texts(first.read(1)), text(onlineUsers(2)));
    // The rest of the crowd comes together, once the interval is over.
    QCOMPARE(texts(first.read(1)), text(onlineUsers(6)));
    QCOMPARE(texts(crowd.front()->read(1)), text(onlineUsers(6)));
    // The sixth player leaves, which makes 6 - 1 = 5.
    crowd.pop_back();
    QCOMPARE(texts(first.read(1)), text(onlineUsers(5)));
    // An empty list means that nothing more came: one change costs one push.
    QCOMPARE(first.read(1), QList<QJsonObject>());
}

// A push to everyone on line goes out a slice of the players at a time: the crowd here is several
// slices, and its last player must hear what its first one does.
void TestServerSignIn::everyoneOfALargeCrowdHearsTheLastCountAndThePings()
{
    constexpr int CROWD = 1200;
    LocalServerProcess server;
    // Short intervals, so that counts and pings can already go out while the crowd is still
    // signing in.
    QVERIFY(server.start(serverArguments({"--online-push-ms", "200", "--ping-ms", "1000"})));
    std::vector<std::unique_ptr<ProtocolClient>> crowd;
    for (int count = 1; count <= CROWD; ++count) {
        crowd.push_back(std::make_unique<ProtocolClient>(server.tcpPort()));
        QVERIFY(crowd.back()->connected());
        // The players sign in one after the other, which makes the expected count exact for each
        // of them.
        QCOMPARE(texts(crowd.back()->signIn(guestAuth(1)).mid(1, 1)), text(onlineUsers(count)));
        // The server's log goes to a pipe that only the event loop empties: full, it would stop the server.
        QCoreApplication::processEvents();
    }
    const QJsonObject ping = push("ping", QJsonArray{});
    for (int index = 0; index < CROWD; ++index) {
        // The last player was told 1200 right after its own sign-in, in the loop above, so it need
        // not hear that count again.
        bool toldAll = index == CROWD - 1;
        bool pinged = false;
        // Reads past the older counts queued for this player until it has seen both the final
        // count and a ping, in whichever order they come.
        while (!toldAll || !pinged) {
            const QList<QJsonObject> next = crowd[index]->read(1);
            // Silence before both have come is a failure, and the text tells which player missed
            // which of the two.
            QVERIFY2(!next.isEmpty(), qPrintable(QStringLiteral("player %1: told all %2, pinged %3").arg(index).arg(toldAll).arg(pinged)));
            toldAll = toldAll || next.first() == onlineUsers(CROWD);
            pinged = pinged || next.first() == ping;
        }
    }
}

void TestServerSignIn::aSignInsAnswerAndPushesLeaveInOneWrite()
{
    // A bare socket, because this is about how the bytes arrive and not about what they say.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, _server.tcpPort());
    QVERIFY(socket.waitForConnected(3000));
    socket.write(QJsonDocument(guestAuth(1)).toJson(QJsonDocument::Compact));
    // Waits and reads just once, so messages sent in later writes could be left out and the total
    // would fall short. Each message ends with the byte \x03, so counting that byte counts
    // messages.
    QVERIFY(socket.waitForReadyRead(3000));
    // The answer, the count, the purse and the halls.
    QCOMPARE(socket.readAll().count('\x03'), 4);
}

void TestServerSignIn::refusedAuthSignsTheSocketOut()
{
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    ProtocolClient first(server.tcpPort());
    ProtocolClient second(server.tcpPort());
    ProtocolClient third(server.tcpPort());
    for (ProtocolClient* client : {&first, &second, &third})
        QVERIFY(client->connected());
    first.signIn(guestAuth(1));
    second.signIn(guestAuth(1));
    QCOMPARE(texts(first.read(1)), text(onlineUsers(2)));

    QCOMPARE(second.request(tokenAuth("NoSuchToken123", 2)).value("error")["code"].toInt(), 302);
    // From two players to one: a failed sign-in on a socket that had a player takes that player
    // off line and does not leave the old sign-in standing.
    QCOMPARE(texts(first.read(1)), text(onlineUsers(1)));
    third.signIn(guestAuth(1));
    // These are first and third. Had the second player still counted, the number would be 3.
    QCOMPARE(texts(first.read(1)), text(onlineUsers(2)));
    // Signed out, the second socket was told nothing of the third player.
    QCOMPARE(second.request(guestAuth(3))["id"].toInt(), 3);
}

void TestServerSignIn::onlineCountFollowsPolling()
{
    LocalServerProcess server;
    // A polling player has no open socket whose closing would tell that it left, so a silence of
    // this length takes it off line instead.
    QVERIFY(server.start(serverArguments({"--poll-timeout-ms", "1000"})));
    const QList<QJsonObject> signedIn = post(server.httpPort(), QString(), text(guestAuth(1)));
    QCOMPARE(texts(signedIn.mid(1, 1)), text(onlineUsers(1)));
    const QString token = signedIn.value(0).value("result")["authToken"].toString();

    ProtocolClient socket(server.tcpPort());
    QVERIFY(socket.connected());
    QCOMPARE(texts(socket.signIn(guestAuth(1)).mid(1, 1)), text(onlineUsers(2)));
    // The push for the second player waited for this poll, which collects it, and the next poll
    // finds nothing.
    QCOMPARE(texts(post(server.httpPort(), token, QByteArray())), text(onlineUsers(2)));
    QCOMPARE(texts(post(server.httpPort(), token, QByteArray())), QByteArray());

    // A player who stops polling goes off line, and comes back with its next poll.
    QElapsedTimer silence;
    silence.start();
    QCOMPARE(texts(socket.read(1)), text(onlineUsers(1)));
    // The server's 1000 ms start with the last poll, a little before this timer does, so the test
    // accepts 900.
    QVERIFY2(silence.elapsed() >= 900, qPrintable(QString::number(silence.elapsed())));
    QCOMPARE(texts(post(server.httpPort(), token, QByteArray())), text(onlineUsers(2)));
    QCOMPARE(texts(socket.read(1)), text(onlineUsers(2)));

    // Signing in on a socket moves the player off polling without counting it twice.
    ProtocolClient takeOver(server.tcpPort());
    QVERIFY(takeOver.connected());
    // Two players: the one just moved here by its token and the one on the other socket. Counted
    // twice, the first would make it 3.
    QCOMPARE(texts(takeOver.signIn(tokenAuth(token, 2)).mid(1, 1)), text(onlineUsers(2)));
    socket.close();
    // The other player has left, and the moved one is the single player on line.
    QCOMPARE(texts(takeOver.read(1)), text(onlineUsers(1)));
}

void TestServerSignIn::pingsGoToSignedInSockets()
{
    LocalServerProcess server;
    // Each change of the count is pushed at once, in order with the pushes around it.
    QVERIFY(server.start(serverArguments({"--ping-ms", "100", "--online-push-ms", "0"})));
    // This player signs in first and then stays quiet until the end, so what is pushed to it
    // meanwhile piles up for one poll.
    const QString pollingToken =
        post(server.httpPort(), QString(), text(guestAuth(1))).value(0).value("result")["authToken"].toString();
    QVERIFY(!pollingToken.isEmpty());
    ProtocolClient anonymous(server.tcpPort());
    QVERIFY(anonymous.connected());
    ProtocolClient player(server.tcpPort());
    QVERIFY(player.connected());
    QElapsedTimer elapsed;
    elapsed.start();
    QCOMPARE(player.signIn(guestAuth(1)).size(), 4);

    const QJsonObject ping = push("ping", QJsonArray{});
    // Nobody signs in or out in the meantime, so no count can come between the four pings.
    QCOMPARE(texts(player.read(4)), texts({ping, ping, ping, ping}));
    // The first ping may come soon after the sign-in and the other three follow 100 ms apart. That
    // makes about 300 ms, of which 50 are left as slack for the timers.
    QVERIFY2(elapsed.elapsed() >= 250, qPrintable(QString::number(elapsed.elapsed())));
    // Neither the socket that never signed in nor the polling player got any.
    QCOMPARE(anonymous.request(guestAuth(2))["id"].toInt(), 2);
    // One poll brings the counts for the second and the third player, in order, with no ping among
    // them.
    QCOMPARE(texts(post(server.httpPort(), pollingToken, QByteArray())), texts({onlineUsers(2), onlineUsers(3)}));
}

void TestServerSignIn::noticeFollowsEachSignIn_data()
{
    QTest::addColumn<bool>("overHttp");
    QTest::addColumn<QString>("notice");

    QTest::newRow("socket, plain text") << false << "The server stops at noon.";
    // The server does not choose a locale: this JSON goes out as one string, the same text as on
    // the command line.
    QTest::newRow("polling, a text per locale") << true << R"({"en_EN":"Closing soon","de_DE":"Bald geschlossen"})";
}

// The notice comes last after every sign-in, a new player's or a returning one's, and never
// after a refused one.
void TestServerSignIn::noticeFollowsEachSignIn()
{
    QFETCH(bool, overHttp);
    QFETCH(QString, notice);
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments({"--notice", notice})));
    ProtocolClient client(server.tcpPort());
    QVERIFY(client.connected());
    const auto signIn = [&](const QJsonObject& auth, const QString& token, int count) {
        // The expected number matters on the socket alone, where the reader has to know how many
        // messages to wait for; a polling reply has its own end.
        return overHttp ? post(server.httpPort(), token, text(auth)) : client.ask(auth, count);
    };
    const QJsonObject told = push("notification", QJsonArray{notice});

    // Five messages: the answer, the count, the purse, the halls and the notice.
    const QList<QJsonObject> first = signIn(guestAuth(1), QString(), 5);
    QCOMPARE(texts(first.mid(1)), texts({onlineUsers(1), mainPurse(10000), halls(), told}));
    const QJsonObject firstAnswer = first.value(0);
    const QString token = firstAnswer["result"]["authToken"].toString();
    const QList<QJsonObject> again = signIn(tokenAuth(token, 2), token, 5);
    const QJsonObject againAnswer = again.value(0);
    QCOMPARE(againAnswer["result"]["authToken"].toString(), token);
    QCOMPARE(texts(again.mid(1)), texts({onlineUsers(1), mainPurse(10000), halls(), told}));

    const QList<QJsonObject> refused = signIn(tokenAuth("NoSuchToken123", 3), QString(), 1);
    QCOMPARE(refused.size(), 1);
    QCOMPARE(errorCode(refused.first()), 302);
    // Over HTTP the size of the list has already shown that no notice came. On a socket a late one
    // would be read here in place of the answer with id 4; what that answer says does not matter.
    if (!overHttp)
        QCOMPARE(client.request(call("enterHall", {1}, 4))["id"].toInt(), 4);
}

QTEST_GUILESS_MAIN(TestServerSignIn)
#include "tst_server_signin.moc"
