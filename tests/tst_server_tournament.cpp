/*
 * Runs a server process per test with tournament options on its command line and checks, message
 * by message, what the clients are sent. A connection delivers its messages in order, so the
 * sign-in, the three tournament messages and the five of a join are read off before the next
 * request; a wrong count would shift the later comparisons. Two purses are kept apart: the
 * player's own chips, which pay the fee, and the tournament's chips, which appear in the ranks. In
 * the data rows a refusal of 0 means that the call succeeds and the rest of the test runs.
 */
#include "ServerTestCase.h"
#include "ServerWire.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using namespace ServerWire;

// The tournament of the local server: told at sign-in, joined for a fee, entered for its hall,
// and finished with its prizes.
class TestServerTournament : public ServerTestCase
{
    Q_OBJECT
private slots:
    void initTestCase() { startServer(); }
    void cleanupTestCase() { stopServer(); }
    void theTournamentIsToldAtSignIn();
    void joiningPaysTheFee_data();
    void joiningPaysTheFee();
    void enteringLeadsToTheTournamentsHalls_data();
    void enteringLeadsToTheTournamentsHalls();
    void theFinishPaysThePrizes();
};

namespace {
// Sixty seconds outlast a test, so the tournament does not finish in the middle of one. The fee
// and the chips differ, so that one cannot pass for the other in an expected message.
const QStringList TOURNAMENT{"--tournament-ms", "60000", "--tournament-fee", "500", "--tournament-chips", "1000"};

QJsonObject tournamentPurse(qint64 money, int entries)
{
    return QJsonObject{{"id", 1}, {"money", money}, {"entry_count", entries}};
}

QJsonObject tournamentRank(qint64 money, int place)
{
    return push("updateMyRanks", QJsonArray{QJsonObject{{"id", 1}, {"money", money}, {"place", place}}});
}
}

// After the halls: the tournament, its jackpot and its top, still empty.
void TestServerTournament::theTournamentIsToldAtSignIn()
{
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments(TOURNAMENT)));
    ProtocolClient client(server.tcpPort());
    QVERIFY(client.connected());
    QCOMPARE(client.signIn(guestAuth(1)).size(), 4);
    const QList<QJsonObject> told = client.read(3);
    QCOMPARE(told.size(), 3);
    QCOMPARE(told[0]["method"].toString(), QString("setTournaments"));
    const QJsonObject tournament = told[0]["params"][0].toObject();
    QCOMPARE(tournament["id"].toInt(), 1);
    // startMoney is the fee of 500 here, not the 1000 chips that a participant gets.
    QCOMPARE(tournament["startMoney"].toInt(), 500);
    QCOMPARE(tournament["rejoinFeeRise"].toDouble(), 0.5);
    QCOMPARE(tournament["prizes"].toArray().size(), 3);
    QVERIFY(tournament["isActive"].toBool());
    QCOMPARE(tournament["endTime"].toInteger() - tournament["beginTime"].toInteger(), 60000);
    QCOMPARE(texts(told.mid(1)), texts({push("updateJackpot", QJsonArray{0}), push("setTop", QJsonArray{1})}));
}

void TestServerTournament::joiningPaysTheFee_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QJsonArray>("params");
    QTest::addColumn<int>("refusal");
    QTest::newRow("the first entry") << TOURNAMENT << QJsonArray{1} << 0;
    // 499 is one chip short of the fee of 500, so the refusal is about money, 201, and not about
    // the tournament's id as in the rows below.
    QTest::newRow("too few chips") << TOURNAMENT + QStringList{"--start-money", "499"} << QJsonArray{1} << 201;
    QTest::newRow("another tournament") << TOURNAMENT << QJsonArray{2} << 404;
    QTest::newRow("no tournament") << QStringList() << QJsonArray{1} << 404;
}

// The fee leaves the player's own chips, the tournament's chips fill its purse, half the fee goes
// to the jackpot, and the player is ranked.
void TestServerTournament::joiningPaysTheFee()
{
    QFETCH(QStringList, options);
    QFETCH(QJsonArray, params);
    QFETCH(int, refusal);
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments(options)));
    ProtocolClient client(server.tcpPort());
    QVERIFY(client.connected());
    const qint64 userId = client.signInGuest();
    // Without the options the server has no tournament and sends none of its three sign-in
    // messages, so there is nothing to read off.
    client.read(options.isEmpty() ? 0 : 3);
    if (refusal) {
        QCOMPARE(errorCode(client.request(call("joinTournament", params, 2))), refusal);
        return;
    }
    const QList<QJsonObject> joined = client.ask(call("joinTournament", params, 2), 5);
    // The row in the top is the player's usual record with three fields set for the tournament:
    // money is the 1000 tournament chips, not the 9500 left in the own purse.
    QJsonObject top = record(userId);
    top.insert("money", 1000);
    top.insert("place", 1);
    top.insert("online", true);
    // A guest starts with 10000 chips: 10000 - 500 = 9500 stay, and 500 / 2 = 250 go to the
    // jackpot. entry_count is 1 in the tournament's purse and 0 in the own one.
    QCOMPARE(texts(joined),
             texts({answer(2, true),
                    push("updateMoney", QJsonArray{QJsonObject{{"money", 9500}, {"entry_count", 0}}, tournamentPurse(1000, 1)}),
                    push("updateJackpot", QJsonArray{250}), tournamentRank(1000, 1), push("setTop", QJsonArray{1, top})}));
    // Joining again is answered with true as well, not with an error.
    QCOMPARE(text(client.request(call("joinTournament", params, 3))), text(answer(3, true)));
}

void TestServerTournament::enteringLeadsToTheTournamentsHalls_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("join");
    QTest::addColumn<int>("refusal");
    QTest::newRow("joined") << TOURNAMENT << true << 0;
    QTest::newRow("not joined") << TOURNAMENT << false << 403;
    // Joining works before the begin, as the five messages in the test confirm, but entering does
    // not: the refusal is the same 403 as for a player who has not joined.
    QTest::newRow("before the begin") << TOURNAMENT + QStringList{"--tournament-begin-ms", "60000"} << true << 403;
}

// Inside, the player sees only the tournament's hall, whose stakes are tournament chips; leaving
// tells the usual halls again.
void TestServerTournament::enteringLeadsToTheTournamentsHalls()
{
    QFETCH(QStringList, options);
    QFETCH(bool, join);
    QFETCH(int, refusal);
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments(options)));
    ProtocolClient client(server.tcpPort());
    QVERIFY(client.connected());
    client.signInGuest();
    client.read(3);
    if (join)
        QCOMPARE(client.ask(call("joinTournament", {1}, 2), 5).size(), 5);
    if (refusal) {
        QCOMPARE(errorCode(client.request(call("enterTournament", {1}, 3))), refusal);
        return;
    }
    const QJsonObject tournamentHall{{"id", 101}, {"bet", 100}, {"forVipOnly", false}, {"timer", 30000}};
    QCOMPARE(texts(client.ask(call("enterTournament", {1}, 3), 2)),
             texts({answer(3, true), push("setHalls", QJsonArray{tournamentHall})}));
    QCOMPARE(errorCode(client.request(call("enterHall", {1}, 4))), 404);
    QCOMPARE(texts(client.ask(call("enterHall", {101}, 5), 2)), texts({answer(5, true), tables()}));
    QCOMPARE(texts(client.ask(call("leaveTournament", {}, 6), 2)), texts({answer(6, true), halls()}));
}

// The only participant takes the first prize with its share of the jackpot; everybody on line is
// told that the tournament has finished.
void TestServerTournament::theFinishPaysThePrizes()
{
    LocalServerProcess server;
    // 1.5 s is short enough to wait for, yet both sign-ins and the join have to be done within it.
    QVERIFY(server.start(serverArguments({"--tournament-ms", "1500"})));
    ProtocolClient a(server.tcpPort());
    ProtocolClient b(server.tcpPort());
    QVERIFY(a.connected() && b.connected());
    a.signInGuest();
    a.read(3);
    b.signInGuest();
    b.read(3);
    // The sign-in of b reached a as a user count of 2; it is read off here so that it does not
    // stand before the answer to the join.
    QCOMPARE(texts(a.read(1)), text(onlineUsers(2)));
    QCOMPARE(a.ask(call("joinTournament", {1}, 2), 5).size(), 5);
    QCOMPARE(b.read(2).size(), 2);
    const QList<QJsonObject> toA = a.read(3);
    QCOMPARE(toA.size(), 3);
    // The id and the name are the server's choice, so they are taken from the message and put into
    // the expected one; the other fields are compared with fixed values.
    const int notificationId = toA[0]["params"][0].toInt();
    const QString name = toA[0]["params"][2].toString();
    QVERIFY(name.contains("Harbour Cup"));
    const QJsonObject notice = push("notification", QJsonArray{"tournament finished"});
    QCOMPARE(texts(toA), texts({push("tournamentWin", QJsonArray{notificationId, 0, name, 0, 1000, 100, 1, 1}),
                                mainPurse(10600), notice}));
    QCOMPARE(texts(b.read(1)), text(notice));
    // Having joined no longer helps after the finish: entering is refused with 403.
    QCOMPARE(errorCode(a.request(call("enterTournament", {1}, 3))), 403);
}

QTEST_GUILESS_MAIN(TestServerTournament)
#include "tst_server_tournament.moc"
