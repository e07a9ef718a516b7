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

// Halls and tables between two signed-in players: the balance rules, creating, joining and leaving tables, going off line and signing in again.
class TestServerLobby : public ServerTestCase
{
    Q_OBJECT
private slots:
    void initTestCase() { startServer(); }
    void cleanupTestCase() { stopServer(); }
    void enterHallFollowsTheBalanceRules_data();
    void enterHallFollowsTheBalanceRules();
    void tableRequestsOutsideAHall_data();
    void tableRequestsOutsideAHall();
    void joinedTableStartsTheGame_data();
    void joinedTableStartsTheGame();
    void gameHoldsItsPlayers_data();
    void gameHoldsItsPlayers();
    void ownTableHoldsThePlayer_data();
    void ownTableHoldsThePlayer();
    void joinTableNeedsAnOpenTable_data();
    void joinTableNeedsAnOpenTable();
    void leavingTellsTheHall_data();
    void leavingTellsTheHall();
    void goingOffLineRemovesTheTable_data();
    void goingOffLineRemovesTheTable();
    void signInAgainTellsThePlace_data();
    void signInAgainTellsThePlace();
};

void TestServerLobby::enterHallFollowsTheBalanceRules_data()
{
    QTest::addColumn<QString>("startMoney");
    QTest::addColumn<int>("fromHall");
    QTest::addColumn<QJsonArray>("params");
    QTest::addColumn<int>("code");

    QTest::newRow("the bet exactly") << "500" << 0 << QJsonArray{2} << 0;
    QTest::newRow("one chip short") << "499" << 0 << QJsonArray{2} << 201;
    QTest::newRow("no money") << "0" << 0 << QJsonArray{1} << 201;
    QTest::newRow("too poor, from a hall") << "600" << 1 << QJsonArray{3} << 201;
    QTest::newRow("to a cheaper hall") << "600" << 2 << QJsonArray{1} << 0;
    QTest::newRow("VIP only") << "10000" << 0 << QJsonArray{4} << 209;
    QTest::newRow("VIP only, from a hall") << "10000" << 3 << QJsonArray{4} << 209;
    QTest::newRow("VIP only and poor") << "0" << 0 << QJsonArray{4} << 209;
    QTest::newRow("unknown hall") << "10000" << 1 << QJsonArray{9} << 404;
    QTest::newRow("hall id as text") << "10000" << 0 << QJsonArray{"1"} << 404;
    QTest::newRow("no hall id") << "10000" << 0 << QJsonArray{} << 404;
}

// A refusal leaves the player where it was: in its hall, or in none.
void TestServerLobby::enterHallFollowsTheBalanceRules()
{
    QFETCH(QString, startMoney);
    QFETCH(int, fromHall);
    QFETCH(QJsonArray, params);
    QFETCH(int, code);
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments({"--start-money", startMoney})));
    ProtocolClient player(server.tcpPort());
    QVERIFY(player.connected());
    const qint64 userId = player.signInGuest();
    if (fromHall > 0)
        QCOMPARE(texts(player.ask(call("enterHall", {fromHall}, 2), 2)), texts({answer(2, true), tables()}));

    if (code == 0) {
        QCOMPARE(texts(player.ask(call("enterHall", params, 3), 2)), texts({answer(3, true), tables()}));
    } else {
        const QJsonObject refused = player.request(call("enterHall", params, 3));
        QCOMPARE(refused["id"].toInt(), 3);
        QCOMPARE(errorCode(refused), code);
    }
    const bool inAHall = code == 0 || fromHall > 0;
    const QJsonObject created = player.request(call("createTable", {}, 4));
    if (inAHall)
        QCOMPARE(text(created), text(answer(4, userId)));
    else
        QCOMPARE(errorCode(created), 401);
}

void TestServerLobby::tableRequestsOutsideAHall_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QJsonArray>("params");
    QTest::addColumn<int>("code");

    QTest::newRow("createTable") << "createTable" << QJsonArray{} << 401;
    QTest::newRow("joinTable") << "joinTable" << QJsonArray{1234567} << 401;
    QTest::newRow("leaveHall") << "leaveHall" << QJsonArray{} << 401;
    QTest::newRow("leaveTable, at no table already") << "leaveTable" << QJsonArray{} << 0;
}

void TestServerLobby::tableRequestsOutsideAHall()
{
    QFETCH(QString, method);
    QFETCH(QJsonArray, params);
    QFETCH(int, code);
    ProtocolClient client(_server.tcpPort());
    QVERIFY(client.connected());
    client.signIn(guestAuth(1));
    client.write(text(call(method, params, 6)));
    const QJsonObject reply = client.readAnswers(1).value(0);
    QCOMPARE(reply["id"].toInt(), 6);
    if (code == 0)
        QCOMPARE(reply["result"], QJsonValue(true));
    else
        QCOMPARE(errorCode(reply), code);
}

void TestServerLobby::joinedTableStartsTheGame_data()
{
    QTest::addColumn<int>("hallId");
    QTest::addColumn<int>("bet");

    QTest::newRow("cheapest hall") << 1 << 100;
    QTest::newRow("dearer hall") << 3 << 2000;
}

// The joiner gets the table's id, then both get the game, the creator first in its list, and
// the table leaves the list.
void TestServerLobby::joinedTableStartsTheGame()
{
    QFETCH(int, hallId);
    QFETCH(int, bet);
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    TwoPlayers players(server.tcpPort());
    QVERIFY(players.signIn());
    QVERIFY(players.enter(players.a, hallId));
    QVERIFY(players.enter(players.b, hallId));
    const QJsonObject listed = tables({record(players.aId)});
    QCOMPARE(texts(players.a.ask(call("createTable", {}, 3), 2)), texts({answer(3, players.aId), listed}));
    QCOMPARE(texts(players.b.read(1)), text(listed));

    const QJsonObject started = startGame(1, bet, players.aId, players.bId);
    QCOMPARE(texts(players.b.ask(call("joinTable", {players.aId}, 4), 3)),
             texts({answer(4, players.aId), started, tables()}));
    QCOMPARE(texts(players.a.read(2)), texts({started, tables()}));
}

void TestServerLobby::gameHoldsItsPlayers_data()
{
    QTest::addColumn<bool>("creator");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QJsonArray>("params");

    QTest::newRow("creator creates") << true << "createTable" << QJsonArray{};
    QTest::newRow("joiner creates") << false << "createTable" << QJsonArray{};
    QTest::newRow("creator enters its hall") << true << "enterHall" << QJsonArray{1};
    QTest::newRow("joiner enters another hall") << false << "enterHall" << QJsonArray{2};
    QTest::newRow("creator leaves the table") << true << "leaveTable" << QJsonArray{};
    QTest::newRow("joiner leaves the table") << false << "leaveTable" << QJsonArray{};
}

// A player in a game can neither open a table nor go to a hall, and leaving a game is not
// leaving a table.
void TestServerLobby::gameHoldsItsPlayers()
{
    QFETCH(bool, creator);
    QFETCH(QString, method);
    QFETCH(QJsonArray, params);
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    TwoPlayers players(server.tcpPort());
    QVERIFY(players.enterCheapestHall());
    QVERIFY(players.openTableOfA());
    QCOMPARE(players.b.ask(call("joinTable", {players.aId}, 4), 3).size(), 3);
    QCOMPARE(players.a.read(2).size(), 2);

    ProtocolClient& player = creator ? players.a : players.b;
    const QJsonObject refused = player.request(call(method, params, 5));
    QCOMPARE(refused["id"].toInt(), 5);
    QCOMPARE(errorCode(refused), 403);
}

void TestServerLobby::ownTableHoldsThePlayer_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QJsonArray>("params");
    QTest::addColumn<QString>("answered");

    QTest::newRow("entering another hall") << "enterHall" << QJsonArray{2} << "refused";
    QTest::newRow("joining another table") << "joinTable" << QJsonArray{} << "refused";
    QTest::newRow("entering its hall again") << "enterHall" << QJsonArray{1} << "tables";
    QTest::newRow("creating again") << "createTable" << QJsonArray{} << "table id";
}

// With its table open, a player stays at it; asking for the same hall or a table again changes
// nothing, and B still finds the table, told of it once.
void TestServerLobby::ownTableHoldsThePlayer()
{
    QFETCH(QString, method);
    QFETCH(QJsonArray, params);
    QFETCH(QString, answered);
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    TwoPlayers players(server.tcpPort());
    QVERIFY(players.enterCheapestHall());
    QVERIFY(players.openTableOfA());

    const QJsonArray sent = method == "joinTable" ? QJsonArray{players.bId} : params;
    if (answered == "refused") {
        const QJsonObject refused = players.a.request(call(method, sent, 5));
        QCOMPARE(refused["id"].toInt(), 5);
        QCOMPARE(errorCode(refused), 403);
    } else if (answered == "tables") {
        QCOMPARE(texts(players.a.ask(call(method, sent, 5), 2)),
                 texts({answer(5, true), tables({record(players.aId)})}));
    } else {
        QCOMPARE(text(players.a.request(call(method, sent, 5))), text(answer(5, players.aId)));
    }
    QCOMPARE(texts(players.b.ask(call("joinTable", {players.aId}, 6), 2)),
             texts({answer(6, players.aId), startGame(1, 100, players.aId, players.bId)}));
}

void TestServerLobby::joinTableNeedsAnOpenTable_data()
{
    QTest::addColumn<int>("hallOfA");
    QTest::addColumn<bool>("aOpens");
    QTest::addColumn<QString>("target");

    QTest::newRow("no table open") << 1 << false << "A";
    QTest::newRow("own id") << 1 << true << "B";
    QTest::newRow("id as text") << 1 << true << "A as text";
    QTest::newRow("no id") << 1 << true << "none";
    QTest::newRow("table in another hall") << 2 << true << "A";
}

void TestServerLobby::joinTableNeedsAnOpenTable()
{
    QFETCH(int, hallOfA);
    QFETCH(bool, aOpens);
    QFETCH(QString, target);
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    TwoPlayers players(server.tcpPort());
    QVERIFY(players.signIn());
    QVERIFY(players.enter(players.a, hallOfA));
    QVERIFY(players.enter(players.b, 1));
    if (aOpens)
        QCOMPARE(texts(players.a.ask(call("createTable", {}, 3), 2)),
                 texts({answer(3, players.aId), tables({record(players.aId)})}));
    if (aOpens && hallOfA == 1)
        QCOMPARE(texts(players.b.read(1)), text(tables({record(players.aId)})));

    QJsonArray params;
    if (target == "A")
        params = {players.aId};
    else if (target == "B")
        params = {players.bId};
    else if (target == "A as text")
        params = {QString::number(players.aId)};
    const QJsonObject refused = players.b.request(call("joinTable", params, 4));
    QCOMPARE(refused["id"].toInt(), 4);
    QCOMPARE(errorCode(refused), 404);
}

void TestServerLobby::leavingTellsTheHall_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<bool>("staysInTheHall");

    QTest::newRow("leaveTable") << "leaveTable" << true;
    QTest::newRow("leaveHall") << "leaveHall" << false;
}

// The answer comes before the new list, which goes to everyone still in the hall; the table is
// gone for B.
void TestServerLobby::leavingTellsTheHall()
{
    QFETCH(QString, method);
    QFETCH(bool, staysInTheHall);
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    TwoPlayers players(server.tcpPort());
    QVERIFY(players.enterCheapestHall());
    QVERIFY(players.openTableOfA());

    const QList<QJsonObject> toA =
        staysInTheHall ? QList<QJsonObject>{answer(5, true), tables()} : QList<QJsonObject>{answer(5, true)};
    QCOMPARE(texts(players.a.ask(call(method, {}, 5), int(toA.size()))), texts(toA));
    QCOMPARE(texts(players.b.read(1)), text(tables()));
    QCOMPARE(errorCode(players.b.request(call("joinTable", {players.aId}, 6))), 404);

    const QJsonObject created = players.a.request(call("createTable", {}, 7));
    if (staysInTheHall)
        QCOMPARE(text(created), text(answer(7, players.aId)));
    else
        QCOMPARE(errorCode(created), 401);
}

void TestServerLobby::goingOffLineRemovesTheTable_data()
{
    QTest::addColumn<bool>("polling");

    QTest::newRow("socket closed") << false;
    QTest::newRow("polling stopped") << true;
}

// The player who comes back is in no hall.
void TestServerLobby::goingOffLineRemovesTheTable()
{
    QFETCH(bool, polling);
    LocalServerProcess server;
    // Each change of the count is pushed at once, in order with the pushes around it.
    QVERIFY(server.start(serverArguments({"--poll-timeout-ms", "300", "--online-push-ms", "0"})));
    ProtocolClient b(server.tcpPort());
    QVERIFY(b.connected());
    const qint64 bId = b.signInGuest();
    QVERIFY(bId > 0);
    QCOMPARE(texts(b.ask(call("enterHall", {1}, 2), 2)), texts({answer(2, true), tables()}));

    ProtocolClient a(server.tcpPort());
    QVERIFY(a.connected());
    QString token;
    qint64 aId = 0;
    if (polling) {
        const QJsonObject signedIn = post(server.httpPort(), QString(), text(guestAuth(1))).value(0);
        token = signedIn["result"]["authToken"].toString();
        aId = signedIn["result"]["userId"].toInteger();
        QCOMPARE(texts(post(server.httpPort(), token, text(call("enterHall", {1}, 2)))), texts({answer(2, true), tables()}));
        QCOMPARE(texts(post(server.httpPort(), token, text(call("createTable", {}, 3)))),
                 texts({answer(3, aId), tables({record(aId)})}));
    } else {
        const QJsonObject signedIn = a.signIn(guestAuth(1)).value(0);
        token = signedIn["result"]["authToken"].toString();
        aId = signedIn["result"]["userId"].toInteger();
        QCOMPARE(texts(a.ask(call("enterHall", {1}, 2), 2)), texts({answer(2, true), tables()}));
        QCOMPARE(texts(a.ask(call("createTable", {}, 3), 2)), texts({answer(3, aId), tables({record(aId)})}));
    }
    QCOMPARE(texts(b.read(2)), texts({onlineUsers(2), tables({record(aId)})}));

    if (!polling)
        a.close();
    QCOMPARE(texts(b.read(2)), texts({onlineUsers(1), tables()}));

    ProtocolClient back(server.tcpPort());
    QVERIFY(back.connected());
    const QJsonObject signedIn = back.signIn(tokenAuth(token, 4)).value(0);
    QCOMPARE(signedIn["result"].toObject().keys(), QStringList({"authToken", "userId"}));
    QCOMPARE(errorCode(back.request(call("createTable", {}, 5))), 401);
}

void TestServerLobby::signInAgainTellsThePlace_data()
{
    QTest::addColumn<QString>("place");

    QTest::newRow("in a hall") << "hall";
    QTest::newRow("at its open table") << "table";
    QTest::newRow("in a game") << "game";
}

// Signing in on a second socket while the first is still open takes the player over where it
// is: the answer says so, and the tables of its hall follow the halls.
void TestServerLobby::signInAgainTellsThePlace()
{
    QFETCH(QString, place);
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    TwoPlayers players(server.tcpPort());
    QVERIFY(players.enterCheapestHall());
    QJsonObject expected{{"userId", players.aId}, {"authToken", players.aToken}, {"hallId", 1}};
    QJsonObject listed = tables();
    if (place != "hall") {
        QVERIFY(players.openTableOfA());
        expected.insert("tableId", players.aId);
        listed = tables({record(players.aId)});
    }
    if (place == "game") {
        QCOMPARE(players.b.ask(call("joinTable", {players.aId}, 4), 3).size(), 3);
        QCOMPARE(players.a.read(2).size(), 2);
        expected.remove("tableId");
        listed = tables();
    }

    ProtocolClient again(server.tcpPort());
    QVERIFY(again.connected());
    QList<QJsonObject> signedIn = again.signIn(tokenAuth(players.aToken, 9));
    signedIn += again.read(1);
    if (place == "game") {
        // Nobody has placed a fleet yet: nobody's turn, no sides, the placing time running.
        const QJsonObject restored = signedIn.value(0);
        const int timer = restored["result"]["game"]["state"]["timer"].toInt();
        QVERIFY2(timer > 0 && timer <= 2 * 30000, qPrintable(QString::number(timer)));
        QJsonObject game = startGame(1, 100, players.aId, players.bId)["params"][0].toObject();
        game.insert("state", QJsonObject{{"currentPlayer", 0}, {"timer", timer}});
        expected.insert("game", game);
    }
    QCOMPARE(texts(signedIn), texts({answer(9, expected), onlineUsers(2), mainPurse(10000), halls(), listed}));
}

QTEST_GUILESS_MAIN(TestServerLobby)
#include "tst_server_lobby.moc"
