#include "ServerTestCase.h"
#include "ServerWire.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using namespace ServerWire;

// Duels between two signed-in players: a challenge told and answered (refused, withdrawn or
// accepted into a game), the challenges that are refused, and what a challenge does to the
// challenger's hall and to a challenge whose challenger goes off line.
class TestServerDuels : public ServerTestCase
{
    Q_OBJECT
private slots:
    void initTestCase() { startServer(); }
    void cleanupTestCase() { stopServer(); }
    void aChallengeIsToldAndAnswered_data();
    void aChallengeIsToldAndAnswered();
    void wrongChallengesAreRefused_data();
    void wrongChallengesAreRefused();
    void aChallengeTakesTheChallengerOutOfItsHall();
    void aChallengerGoingOffLineWithdraws();
};

namespace {
// [user id, name, avatar URL, bet]: a player of a duel push; players of this server are nameless.
QJsonObject duelPush(const QString& method, qint64 userId, int bet)
{
    return push(method, QJsonArray{userId, "", "", bet});
}
}

void TestServerDuels::aChallengeIsToldAndAnswered_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("refused") << "refuse";
    QTest::newRow("withdrawn") << "cancel";
    QTest::newRow("accepted") << "accept";
}

// A challenges B at 300; B refuses, A withdraws, or B accepts and the game at 300 starts for
// both, the challenger first. A challenge that was answered cannot be accepted any more.
void TestServerDuels::aChallengeIsToldAndAnswered()
{
    QFETCH(QString, answer);
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    TwoPlayers players(server.tcpPort());
    QVERIFY(players.signIn());
    QCOMPARE(texts(players.a.ask(call("requestGame", {players.bId, 300}, 5), 1)), text(ServerWire::answer(5, true)));
    QCOMPARE(texts(players.b.read(1)), text(duelPush("gameRequested", players.aId, 300)));

    if (answer == "refuse") {
        QCOMPARE(texts(players.b.ask(call("refuseGameRequest", {players.aId}, 6), 1)), text(ServerWire::answer(6, true)));
        QCOMPARE(texts(players.a.read(1)), text(duelPush("gameRequestRefused", players.bId, 300)));
    } else if (answer == "cancel") {
        QCOMPARE(texts(players.a.ask(call("cancelGameRequest", {}, 6), 1)), text(ServerWire::answer(6, true)));
        QCOMPARE(texts(players.b.read(1)), text(push("gameRequestCanceled", QJsonArray{players.aId})));
    } else {
        const QJsonObject started = startGame(1, 300, players.aId, players.bId);
        QCOMPARE(texts(players.b.ask(call("acceptGameRequest", {players.aId}, 6), 2)),
                 texts({ServerWire::answer(6, true), started}));
        QCOMPARE(texts(players.a.read(1)), text(started));
    }
    QCOMPARE(errorCode(players.b.request(call("acceptGameRequest", {players.aId}, 7))), 217);
}

void TestServerDuels::wrongChallengesAreRefused_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("bet");
    QTest::addColumn<int>("code");
    QTest::newRow("oneself") << "self" << 100 << 403;
    QTest::newRow("nobody") << "nobody" << 100 << 404;
    QTest::newRow("no bet") << "other" << 0 << 403;
    QTest::newRow("more than the chips") << "other" << 10001 << 201;
}

void TestServerDuels::wrongChallengesAreRefused()
{
    QFETCH(QString, target);
    QFETCH(int, bet);
    QFETCH(int, code);
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    TwoPlayers players(server.tcpPort());
    QVERIFY(players.signIn());
    const qint64 targetId = target == "self" ? players.aId : target == "nobody" ? 42 : players.bId;
    QCOMPARE(errorCode(players.a.request(call("requestGame", {targetId, bet}, 5))), code);
    // B heard nothing of it: the next thing it hears is its own answer.
    QCOMPARE(errorCode(players.b.request(call("acceptGameRequest", {players.aId}, 6))), 217);
}

// The challenger's hall and open table are left: B, in the same hall, sees the table go.
void TestServerDuels::aChallengeTakesTheChallengerOutOfItsHall()
{
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    TwoPlayers players(server.tcpPort());
    QVERIFY(players.enterCheapestHall());
    QVERIFY(players.openTableOfA());
    QCOMPARE(texts(players.a.ask(call("requestGame", {players.bId, 100}, 5), 1)), text(answer(5, true)));
    QCOMPARE(texts(players.b.read(2)), texts({tables(), duelPush("gameRequested", players.aId, 100)}));
}

void TestServerDuels::aChallengerGoingOffLineWithdraws()
{
    LocalServerProcess server;
    // Each change of the count is pushed at once, in order with the pushes around it.
    QVERIFY(server.start(serverArguments({"--online-push-ms", "0"})));
    TwoPlayers players(server.tcpPort());
    QVERIFY(players.signIn());
    QCOMPARE(texts(players.a.ask(call("requestGame", {players.bId, 100}, 5), 1)), text(answer(5, true)));
    QCOMPARE(texts(players.b.read(1)), text(duelPush("gameRequested", players.aId, 100)));
    players.a.close();
    QCOMPARE(texts(players.b.read(2)), texts({onlineUsers(1), push("gameRequestCanceled", QJsonArray{players.aId})}));
}

QTEST_GUILESS_MAIN(TestServerDuels)
#include "tst_server_duels.moc"
