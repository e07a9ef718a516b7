/*
 * Runs the server as a process with the bot's delays and seed set on its command line, then checks
 * over the wire what a player is told. The first test reads the messages one by one and measures
 * when the bot arrives. The other two let playAgainstBot play a full game and work only on the
 * BotGame it returns. That record is judged by rebuilding both sides from it: the bot's fleet from
 * the answers and the ships shown, the bot's shooting from its shots against FLEET.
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

// The bot: it joins a table left alone, plays a game the server judges, and replays it from its seed.
class TestServerBot : public ServerTestCase
{
    Q_OBJECT
private slots:
    // Qt Test calls this once before the tests; they still start a LocalServerProcess of their
    // own, since their options differ.
    void initTestCase() { startServer(); }
    void cleanupTestCase() { stopServer(); }
    void botJoinsALonelyTable_data();
    void botJoinsALonelyTable();
    void gameAgainstTheBotIsJudged_data();
    void gameAgainstTheBotIsJudged();
    void botGamesReplayWithTheirSeed();
};

void TestServerBot::botJoinsALonelyTable_data()
{
    QTest::addColumn<QString>("meanwhile");

    // The strings are the keys the test branches on; "nothing" matches neither branch and goes
    // straight to waiting for the bot.
    QTest::newRow("nothing") << "nothing";
    QTest::newRow("the table closed and opened again") << "reopened";
    QTest::newRow("a player joined") << "joined";
}

// A table that waits alone for the delay gets the bot, which thinks before it places its
// fleet; a table opened again waits the whole delay again, and a table joined gets no bot.
void TestServerBot::botJoinsALonelyTable()
{
    QFETCH(QString, meanwhile);
    const int delayMs = 300;
    const int thinkMs = 200;
    LocalServerProcess server;
    QVERIFY(server.start(
        serverArguments({"--bot-delay-ms", QString::number(delayMs), "--bot-think-ms", QString::number(thinkMs)})));
    TwoPlayers players(server.tcpPort());
    QVERIFY(players.enterCheapestHall());
    // Started before the table opens, so the measured time can't come out shorter than the
    // server's own wait and fail a bot that is on time.
    QElapsedTimer waiting;
    waiting.start();
    QVERIFY(players.openTableOfA());

    if (meanwhile == "joined") {
        QCOMPARE(players.b.ask(call("joinTable", {players.aId}, 4), 3).size(), 3);
        QCOMPARE(players.a.read(2).size(), 2);
        // Twice the delay leaves a bot ample time to turn up. A is then refused with 403, whereas
        // the "reopened" row shows that an owner waiting alone may leave.
        QTest::qWait(2 * delayMs);
        QCOMPARE(errorCode(players.a.request(call("leaveTable", {}, 9))), 403);
        return;
    }
    if (meanwhile == "reopened") {
        QCOMPARE(texts(players.a.ask(call("leaveTable", {}, 4), 2)), texts({answer(4, true), tables()}));
        QCOMPARE(texts(players.b.read(1)), text(tables()));
        // Half the delay makes a leftover countdown visible: one still running from the first
        // opening would bring the bot about 150 ms after the restart, short of the 300 ms checked
        // below.
        QTest::qWait(delayMs / 2);
        waiting.restart();
        QVERIFY(players.openTableOfA());
    }
    const QList<QJsonObject> joined = players.a.read(2);
    QVERIFY2(waiting.elapsed() >= delayMs, qPrintable(QString::number(waiting.elapsed())));
    // value(0) gives an empty object when nothing arrived, so the id becomes 0 and the range check
    // fails instead of an index going out of bounds.
    const QJsonObject started = joined.value(0);
    const qint64 botId = started["params"][0]["players"][1]["id"].toInteger();
    QVERIFY(botId >= 1000000 && botId != players.aId && botId != players.bId);
    QJsonObject bot = record(botId);
    bot.insert("name", "Bot");
    QCOMPARE(texts(joined), texts({push("startGame", QJsonArray{QJsonObject{{"id", 1},
                                                                             {"bet", 100},
                                                                             {"players", QJsonArray{record(players.aId), bot}},
                                                                             {"turnTimeout", 30000}}}),
                                   tables()}));
    QCOMPARE(texts(players.a.read(1)), text(opponentDeployFinished()));
    // The clock still runs from the opening of the table, so both pauses add up: 300 + 200 = 500
    // ms at least.
    QVERIFY2(waiting.elapsed() >= delayMs + thinkMs, qPrintable(QString::number(waiting.elapsed())));
}

void TestServerBot::gameAgainstTheBotIsJudged_data()
{
    QTest::addColumn<bool>("overHttp");
    QTest::addColumn<QString>("seed");

    QTest::newRow("socket") << false << "1";
    QTest::newRow("socket, another seed") << false << "2";
    QTest::newRow("http polling") << true << "3";
}

// A whole game against the bot, to its result: every answer to the player's shots agrees with
// one legal fleet, which the ships shown as they sink and the rest shown at the end make up;
// the bot never shoots a cell twice nor one it knows is water, and hunts around its hits;
// whoever sinks the other's fleet wins the bet.
void TestServerBot::gameAgainstTheBotIsJudged()
{
    QFETCH(bool, overHttp);
    QFETCH(QString, seed);
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments({"--bot-delay-ms", "0", "--bot-think-ms", "0", "--seed", seed})));
    std::unique_ptr<Wire> me;
    if (overHttp) {
        me = std::make_unique<PollingClient>(server.httpPort());
    } else {
        // Kept under its own type until the connection is checked, then moved into the common Wire
        // pointer so that both transports play through the same code.
        auto socket = std::make_unique<ProtocolClient>(server.tcpPort());
        QVERIFY(socket->connected());
        me = std::move(socket);
    }
    const BotGame game = playAgainstBot(*me);
    // Must come first: the checks below index into lists that a game broken off early may leave
    // short.
    QVERIFY2(game.failure.isEmpty(), game.failure.constData());
    QJsonObject bot = record(game.botId);
    bot.insert("name", "Bot");
    QCOMPARE(text(game.started), text(push("startGame", QJsonArray{QJsonObject{{"id", 1},
                                                                                {"bet", 100},
                                                                                {"players", QJsonArray{record(game.myId), bot}},
                                                                                {"turnTimeout", 30000}}})));

    QSet<int> hits;
    QSet<int> water;
    QCOMPARE(game.myAnswers.size(), game.myShots.size());
    for (qsizetype i = 0; i < game.myShots.size(); ++i) {
        // 1 is a miss and 2 a hit; the line below sorts the shot into its set on that basis.
        QVERIFY(game.myAnswers[i] == 1 || game.myAnswers[i] == 2);
        (game.myAnswers[i] == 2 ? hits : water).insert(game.myShots[i]);
    }
    QList<QJsonArray> botFleet = shipsOf(game.remaining);
    // A ship counts as sunk only once its decks were all hit, and the sinking shot must be its
    // highest cell: decks 12, 13 and 14 sink at 14. This holds for shots fired in ascending order.
    for (const auto& [shot, ship] : game.sunk) {
        QVERIFY(decksOf(ship).contains(shot));
        for (const int deck : decksOf(ship))
            QVERIFY(hits.contains(deck) && deck <= shot);
        botFleet.append(ship);
    }
    QVERIFY(isLegalFleet(botFleet));
    // Hits must lie on the rebuilt fleet and misses off it, so an answer that contradicts a ship
    // shown later fails here.
    QVERIFY(cellsOf(botFleet).contains(hits));
    QVERIFY(!cellsOf(botFleet).intersects(water));
    // Victory is worked out from the hits alone, then compared with what the server says: no ships
    // remain to be shown exactly when the player won.
    const bool won = hits == cellsOf(botFleet);
    QCOMPARE(game.remaining.isEmpty(), won);

    const QSet<int> mine = cellsOf(FLEET);
    const QSet<int> botShots(game.botShots.begin(), game.botShots.end());
    // A set drops duplicates, so equal sizes mean no cell was shot twice.
    QCOMPARE(botShots.size(), game.botShots.size());
    for (qsizetype k = 0; k < game.botShots.size(); ++k)
        QVERIFY2(wrongBotShot(game.botShots, k).isEmpty(), qPrintable(wrongBotShot(game.botShots, k)));
    // Only a lost game requires the bot to have hit the whole of FLEET; after a win its shots may
    // cover just part of it.
    if (!won)
        QVERIFY(botShots.contains(mine));

    const int botPoints = int((botShots & mine).size());
    // The id can't be predicted, so it is taken from the result and only checked to be positive;
    // the rest of the message is compared in full.
    const int notificationId = game.result.at(0).toInt();
    QVERIFY(notificationId > 0);
    QCOMPARE(text(push("gameResult", game.result)),
             text(gameResult(notificationId, 1, resultRecord(game.myId, won ? 2 : 0, won ? 100 : -100, int(hits.size())),
                             resultRecord(game.botId, won ? 0 : 2, won ? -100 : 100, botPoints, "Bot"))));
    QCOMPARE(text(game.purse), text(QJsonObject{{"money", won ? 10100 : 9900}, {"entry_count", 1}}));
    // A new table can be opened, so the finished game no longer holds the player.
    QCOMPARE(text(me->request(call("createTable", {}, 99))), text(answer(99, game.myId)));
}

// The same seed replays the same game against the same shots; another seed plays another.
void TestServerBot::botGamesReplayWithTheirSeed()
{
    // Failures travel back in BotGame because QVERIFY returns without a value, which a lambda with
    // a result can't do.
    const auto play = [this](const QString& seed) {
        LocalServerProcess server;
        if (!server.start(serverArguments({"--bot-delay-ms", "0", "--bot-think-ms", "0", "--seed", seed})))
            return BotGame{.failure = "no server"};
        ProtocolClient me(server.tcpPort());
        if (!me.connected())
            return BotGame{.failure = "not connected"};
        return playAgainstBot(me);
    };
    const BotGame first = play("5");
    const BotGame again = play("5");
    const BotGame other = play("6");
    // Checked before comparing, since two games that never started would have equal, empty lists
    // and pass as a replay.
    for (const BotGame* game : {&first, &again, &other})
        QVERIFY2(game->failure.isEmpty(), game->failure.constData());
    QCOMPARE(again.myAnswers, first.myAnswers);
    QCOMPARE(again.botShots, first.botShots);
    // The answers reflect where the bot's ships lie, so another seed must show in them.
    QVERIFY(other.myAnswers != first.myAnswers);
}

// Runs the tests under a QCoreApplication, without a GUI; the moc file is included below because
// the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestServerBot)
#include "tst_server_bot.moc"
