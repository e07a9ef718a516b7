/*
 * Plays games against real server processes and compares the messages that both players receive
 * with the expected ones, word for word. A test that plays starts a server of its own, so ids,
 * purses and turns begin afresh, and then brings two players into a game through Battle: start,
 * then placeA and placeB, then shoot. Tests of refusals send the wrong request and then play on,
 * which shows that the refusal left the game as it was. Where the server picks a value, such as
 * the notification id, it is taken from one player's messages and required in the other's.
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

// A game between two players as the server judges it: the fleet, the shots, the end by sinking, time-out or surrender, and a game restored or a result told after a sign-in.
class TestServerGame : public ServerTestCase
{
    Q_OBJECT
private slots:
    void initTestCase() { startServer(); }
    void cleanupTestCase() { stopServer(); }
    void refusesToStartWrongly_data();
    void refusesToStartWrongly();
    void gameRequestsNeedAGame_data();
    void gameRequestsNeedAGame();
    void deployShipsChecksTheFleet_data();
    void deployShipsChecksTheFleet();
    void shotsAreJudged();
    void wrongShotsAreRefused_data();
    void wrongShotsAreRefused();
    void sinkingTheFleetWinsTheGame();
    void timeOutLosesTheGame_data();
    void timeOutLosesTheGame();
    void surrenderLosesTheGame_data();
    void surrenderLosesTheGame();
    void signInRestoresTheGame_data();
    void signInRestoresTheGame();
    void resultMissedOffLineFollowsTheSignIn_data();
    void resultMissedOffLineFollowsTheSignIn();
};

void TestServerGame::refusesToStartWrongly_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");

    // The ports are 0 here so that the system picks free ones, which leaves the content folder as
    // the one thing wrong. A folder that is not there ends with exit code 1, a bad option with 2.
    QTest::newRow("missing content") << QStringList{"--port", "0", "--http-port", "0", "--content", "/no/such/dir"} << 1;
    QTest::newRow("wrong port") << QStringList{"--port", "70000"} << 2;
    QTest::newRow("wrong address") << QStringList{"--bind", "not-an-address"} << 2;
    QTest::newRow("unknown option") << QStringList{"--nonsense"} << 2;
    QTest::newRow("no ping interval") << QStringList{"--ping-ms", "0"} << 2;
    QTest::newRow("ping interval not a number") << QStringList{"--ping-ms", "often"} << 2;
    QTest::newRow("negative start money") << QStringList{"--start-money", "-5"} << 2;
    QTest::newRow("no poll timeout") << QStringList{"--poll-timeout-ms", "0"} << 2;
    QTest::newRow("no turn time") << QStringList{"--turn-ms", "0"} << 2;
    // Placing may last two turn times, so the doubled value must fit an int as well: 1073741824 is
    // 2^30, and twice that is 2147483648, one more than the largest 32-bit int.
    QTest::newRow("placing time past an int") << QStringList{"--turn-ms", "1073741824"} << 2;
    QTest::newRow("negative bot delay") << QStringList{"--bot-delay-ms", "-1"} << 2;
    QTest::newRow("think time not a number") << QStringList{"--bot-think-ms", "long"} << 2;
    QTest::newRow("negative seed") << QStringList{"--seed", "-1"} << 2;
    // This is 2^32, one more than the largest number that 32 bits hold.
    QTest::newRow("seed past 32 bits") << QStringList{"--seed", "4294967296"} << 2;
}

void TestServerGame::refusesToStartWrongly()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QProcess process;
    process.start(qEnvironmentVariable("TW_SERVER"), arguments);
    // A server that took the arguments would go on running, so this wait would reach its limit and
    // fail the test. The checks after it tell a chosen exit code from a crash, and want a message
    // on the error output and no line of ports on the standard output.
    QVERIFY(process.waitForFinished(5000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), exitCode);
    QVERIFY(!process.readAllStandardError().isEmpty());
    QVERIFY(!process.readAllStandardOutput().startsWith("ports"));
}

void TestServerGame::gameRequestsNeedAGame_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QJsonArray>("params");

    // The parameters are well formed, here a fleet that is accepted in a game, so that the refusal
    // can come from nothing but the lack of a game.
    QTest::newRow("deployShips") << "deployShips" << flat(FLEET);
    QTest::newRow("fire") << "fire" << QJsonArray{5};
    QTest::newRow("surrender") << "surrender" << QJsonArray{};
}

// In a hall or at its own open table, a player has nothing to place, shoot at or give up.
void TestServerGame::gameRequestsNeedAGame()
{
    QFETCH(QString, method);
    QFETCH(QJsonArray, params);
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    TwoPlayers players(server.tcpPort());
    QVERIFY(players.enterCheapestHall());
    QVERIFY(players.openTableOfA());
    // The two players cover both cases: A sits at its open table, B is in the hall without one.
    for (ProtocolClient* player : {&players.a, &players.b}) {
        const QJsonObject refused = player->request(call(method, params, 5));
        QCOMPARE(refused["id"].toInt(), 5);
        QCOMPARE(errorCode(refused), 403);
        QCOMPARE(refused["error"]["message"].toString(), QString("Not in a game"));
    }
}

// A ship is three numbers: its decks, its first cell and its orientation, 0 for across and 1 for
// down. Cells are counted along the rows of a board of ten by ten, so cell 86 is row 8, column 6.
// Four decks across from 86 take 86 to 89 and just fit, while from 87 they would run on into 90,
// the next row. Four decks down from 69 take 69, 79, 89 and 99; from 79 the last would be 109, off
// the board.
void TestServerGame::deployShipsChecksTheFleet_data()
{
    QTest::addColumn<QJsonArray>("params");
    QTest::addColumn<bool>("accepted");

    // Swaps one ship of the legal fleet for another, so that a row differs from it in a single
    // ship. Ship 0 is the one of four decks, ship 9 one of a single deck.
    const auto with = [](int at, const QJsonArray& ship) { return flat(replaced(FLEET, at, ship)); };
    QList<QJsonArray> reversed = FLEET;
    std::reverse(reversed.begin(), reversed.end());
    // Ten ships make 30 numbers; without the last there are 29, which do not divide into threes.
    QJsonArray numberShort = flat(FLEET);
    numberShort.removeLast();
    QTest::newRow("legal fleet") << flat(FLEET) << true;
    QTest::newRow("ships in another order") << flat(reversed) << true;
    QTest::newRow("ships standing down") << flat(FLEET_DOWN) << true;
    QTest::newRow("four decks up to the last column") << with(0, {4, 86, 0}) << true;
    QTest::newRow("four decks down to the last row") << with(0, {4, 69, 1}) << true;
    QTest::newRow("four decks past the last column") << with(0, {4, 87, 0}) << false;
    QTest::newRow("four decks past the last row") << with(0, {4, 79, 1}) << false;
    QTest::newRow("touching at a corner") << with(9, {1, 39, 0}) << false;
    QTest::newRow("touching at a side") << with(9, {1, 29, 0}) << false;
    QTest::newRow("overlapping") << with(9, {1, 3, 0}) << false;
    QTest::newRow("two ships of four decks") << with(1, {4, 5, 0}) << false;
    QTest::newRow("a ship of five decks") << with(0, {5, 80, 0}) << false;
    QTest::newRow("a ship of no decks") << with(9, {0, 99, 0}) << false;
    QTest::newRow("eleven ships") << flat(FLEET + QList<QJsonArray>{{1, 99, 0}}) << false;
    QTest::newRow("nine ships") << flat(FLEET.mid(0, 9)) << false;
    QTest::newRow("a number short") << numberShort << false;
    QTest::newRow("a cell past the board") << with(9, {1, 100, 0}) << false;
    QTest::newRow("a cell before the board") << with(9, {1, -1, 0}) << false;
    QTest::newRow("no such orientation") << with(9, {1, 49, 2}) << false;
    QTest::newRow("numbers as text") << with(9, {1, "49", 0}) << false;
    QTest::newRow("a fraction") << with(9, {1, 49.5, 0}) << false;
    // The same ships as in the legal fleet, but each in a list of its own: the server takes the
    // one flat list of numbers.
    QTest::newRow("triples as lists") << listOf(FLEET) << false;
    QTest::newRow("nothing") << QJsonArray{} << false;
}

// A refused fleet changes nothing: the player may still place a legal one, and the opponent
// hears of the player's fleet once, when one is taken. A second fleet is refused.
void TestServerGame::deployShipsChecksTheFleet()
{
    QFETCH(QJsonArray, params);
    QFETCH(bool, accepted);
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    Battle battle(server.tcpPort());
    QVERIFY(battle.start());

    const QJsonObject first = battle.a.request(call("deployShips", params, 5));
    if (accepted) {
        QCOMPARE(text(first), text(answer(5, true)));
        QCOMPARE(texts(battle.b.read(1)), text(opponentDeployFinished()));
    } else {
        QCOMPARE(first["id"].toInt(), 5);
        QCOMPARE(errorCode(first), 420);
        QCOMPARE(first["error"]["message"].toString(), QString("Wrong fleet"));
        // A places its fleet here after the refusal, so on both paths A has exactly one accepted
        // fleet before the second request below.
        QVERIFY(battle.placeA());
    }
    // The fleet itself is legal, so the refusal is about placing twice. That is why the code is
    // 421 here and not the 420 of a wrong fleet.
    const QJsonObject again = battle.a.request(call("deployShips", flat(FLEET), 6));
    QCOMPARE(again["id"].toInt(), 6);
    QCOMPARE(errorCode(again), 421);
    QVERIFY(battle.placeB());
}

// A shoots first. A hit keeps the turn and water passes it; the shooter is shown each ship it
// sinks, the other player each shot. Water beside a sunk ship is a shot like any other.
void TestServerGame::shotsAreJudged()
{
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    Battle battle(server.tcpPort());
    QVERIFY(battle.start());
    QVERIFY(battle.placeA());
    QVERIFY(battle.placeB());

    // A move is the shooter's letter and the cell. A hits the four decks standing at 0, 10, 20 and
    // 30, keeps the turn each time, and passes it with water at 40. B then sinks the single deck
    // at 43 and passes the turn with water at 99. A hits 80 and shoots water at 1, beside the sunk
    // ship; B sinks the ship lying at 0 to 3 and ends on water at 4. An empty result from shoot is
    // what the test takes as play having gone as expected.
    QCOMPARE(battle.shoot({"A0", "A10", "A20", "A30", "A40"}, 10), QByteArray());
    QCOMPARE(battle.shoot({"B43", "B99"}, 20), QByteArray());
    QCOMPARE(battle.shoot({"A80", "A1"}, 30), QByteArray());
    QCOMPARE(battle.shoot({"B0", "B1", "B2", "B3", "B4"}, 40), QByteArray());
}

void TestServerGame::wrongShotsAreRefused_data()
{
    QTest::addColumn<QString>("shooter");
    QTest::addColumn<bool>("bothPlaced");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QJsonArray>("params");
    QTest::addColumn<int>("code");

    // The moves in the third value are played first and decide whose turn it is. With none, A
    // holds the turn, so a shot by B is refused.
    QTest::newRow("out of turn") << "B" << true << QStringList{} << QJsonArray{99} << 430;
    QTest::newRow("after water") << "A" << true << QStringList{"A40"} << QJsonArray{41} << 430;
    QTest::newRow("before both fleets are placed") << "A" << false << QStringList{} << QJsonArray{99} << 430;
    QTest::newRow("a cell hit before") << "A" << true << QStringList{"A0"} << QJsonArray{0} << 432;
    // A shoots water at 40 and B water at 99, which brings the turn back to A. The refusal is then
    // about the cell and not about the turn, hence 432 where the row after water has 430.
    QTest::newRow("water shot before, the turn back") << "A" << true << QStringList{"A40", "B99"} << QJsonArray{40} << 432;
    QTest::newRow("past the board") << "A" << true << QStringList{} << QJsonArray{100} << 431;
    QTest::newRow("before the board") << "A" << true << QStringList{} << QJsonArray{-1} << 431;
    QTest::newRow("a cell as text") << "A" << true << QStringList{} << QJsonArray{"5"} << 431;
    QTest::newRow("a fraction") << "A" << true << QStringList{} << QJsonArray{5.5} << 431;
    QTest::newRow("a list") << "A" << true << QStringList{} << QJsonArray{QJsonArray{5}} << 431;
    QTest::newRow("no cell") << "A" << true << QStringList{} << QJsonArray{} << 431;
}

// A refused shot changes nothing: the player who held the turn still holds it.
void TestServerGame::wrongShotsAreRefused()
{
    QFETCH(QString, shooter);
    QFETCH(bool, bothPlaced);
    QFETCH(QStringList, before);
    QFETCH(QJsonArray, params);
    QFETCH(int, code);
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    Battle battle(server.tcpPort());
    QVERIFY(battle.start());
    QVERIFY(battle.placeA());
    // When the row wants the game still in its placing stage, B's fleet is held back until after
    // the refused shot. Such a row has no earlier moves, so the shoot call below has nothing to
    // play.
    if (bothPlaced)
        QVERIFY(battle.placeB());
    QCOMPARE(battle.shoot(before, 10), QByteArray());

    const QJsonObject refused = (shooter == "A" ? battle.a : battle.b).request(call("fire", params, 20));
    QCOMPARE(refused["id"].toInt(), 20);
    QCOMPARE(errorCode(refused), code);
    const QMap<int, QString> messages{{430, "Not your turn"}, {431, "No such cell"}, {432, "Cell already shot"}};
    QCOMPARE(refused["error"]["message"].toString(), messages.value(code));
    if (!bothPlaced)
        QVERIFY(battle.placeB());
    // The proof that nothing changed is a good shot by whoever held the turn before the refusal.
    // After A40, which is water, that is B, so the move is B97; after the hit A0 it is A97.
    QCOMPARE(battle.shoot(Battle::holderAfter(before) + "97", 30), QByteArray());
}

// A sinks B's whole fleet without a miss: A wins the bet, B is shown what is left of A's fleet
// (all of it), and both are free to play again.
void TestServerGame::sinkingTheFleetWinsTheGame()
{
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    Battle battle(server.tcpPort());
    QVERIFY(battle.start());
    QVERIFY(battle.placeA());
    QVERIFY(battle.placeB());
    QStringList moves;
    for (const QJsonArray& ship : FLEET_DOWN) {
        // Sorting puts the decks of a ship in ascending order of cells, whatever order decksOf
        // keeps them in. Each shot is a hit and so keeps the turn, which lets A play the whole
        // list without B moving.
        QList<int> decks = decksOf(ship).values();
        std::sort(decks.begin(), decks.end());
        for (const int deck : decks)
            moves.append("A" + QString::number(deck));
    }
    QCOMPARE(battle.shoot(moves, 10), QByteArray());

    // A gets two messages and B three: B is also shown A's remaining ships, while nothing of B's
    // fleet is left to show A. The server chooses the notification id, so it is read from A's
    // messages and must be the same in B's.
    const QList<QJsonObject> toA = battle.a.read(2);
    const int notificationId = notificationIdOf(toA);
    QVERIFY(notificationId > 0);
    QCOMPARE(texts(toA), texts(battle.ending(true, "B", 100, notificationId)));
    QCOMPARE(texts(battle.b.read(3)), texts(battle.ending(false, "B", 100, notificationId)));
    QCOMPARE(text(battle.a.request(call("createTable", {}, 50))), text(answer(50, battle.aId)));
    // A's new table can be told to B as well, so B's answer is picked out by readAnswers and not
    // taken as simply the next message.
    battle.b.write(text(call("createTable", {}, 51)));
    QCOMPARE(text(battle.b.readAnswers(1).value(0)), text(answer(51, battle.bId)));
}

// The first value is how many fleets are placed: 0 for none, 1 for A's, 2 for both. With both
// placed, the last move decides who is idle: A40 is water and hands the turn to B, who loses,
// while A0 is a hit and leaves it with A. An empty loser stands for a draw.
void TestServerGame::timeOutLosesTheGame_data()
{
    QTest::addColumn<int>("placed");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("loser");

    QTest::newRow("first shooter idle") << 2 << QStringList{} << "A";
    QTest::newRow("idle once the turn passed") << 2 << QStringList{"A40"} << "B";
    QTest::newRow("idle after a hit") << 2 << QStringList{"A0"} << "A";
    QTest::newRow("B never places") << 1 << QStringList{} << "B";
    QTest::newRow("nobody places") << 0 << QStringList{} << "";
}

// The player who lets the turn time run out loses; placing lasts one turn time from the first
// fleet, or two from the start, and a game where nobody places is drawn without a bet moved.
void TestServerGame::timeOutLosesTheGame()
{
    QFETCH(int, placed);
    QFETCH(QStringList, before);
    QFETCH(QString, loser);
    const int turnMs = 300;
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments({"--turn-ms", QString::number(turnMs)})));
    Battle battle(server.tcpPort());
    // Started before each move is sent, so never later than the server's clock.
    QElapsedTimer sinceLastMove;
    sinceLastMove.start();
    QVERIFY(battle.start());
    if (placed >= 1) {
        // The first fleet starts a new time limit of one turn for the other player, so the
        // measurement starts again too.
        sinceLastMove.restart();
        QVERIFY(battle.placeA());
    }
    if (placed == 2) {
        // The second fleet ends the placing stage and starts A's first turn, with a time limit of
        // its own.
        sinceLastMove.restart();
        QVERIFY(battle.placeB());
    }
    for (const QString& move : before) {
        sinceLastMove.restart();
        QCOMPARE(battle.shoot(move, 10), QByteArray());
    }

    // Each player gets two messages, and a third when the opponent has a fleet to be shown. B's
    // fleet is there when two are placed, so A reads three then; A's is there from the first on,
    // so B reads three for one or two.
    const QList<QJsonObject> toA = battle.a.read(placed == 2 ? 3 : 2);
    const qint64 waited = sinceLastMove.elapsed();
    // This is a lower bound: the game must not end early. With no fleet placed it lasts at least 2
    // * 300 = 600 ms, otherwise 300 ms from the last move.
    QVERIFY2(waited >= (placed == 0 ? 2 * turnMs : turnMs), qPrintable(QString::number(waited)));
    const int notificationId = notificationIdOf(toA);
    QCOMPARE(texts(toA), texts(battle.ending(true, loser, 100, notificationId)));
    QCOMPARE(texts(battle.b.read(placed >= 1 ? 3 : 2)), texts(battle.ending(false, loser, 100, notificationId)));
    QCOMPARE(text(battle.a.request(call("createTable", {}, 50))), text(answer(50, battle.aId)));
}

void TestServerGame::surrenderLosesTheGame_data()
{
    QTest::addColumn<int>("hallId");
    QTest::addColumn<int>("placed");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("quitter");

    QTest::newRow("A before any fleet") << 1 << 0 << QStringList{} << "A";
    QTest::newRow("B with only A's fleet placed") << 1 << 1 << QStringList{} << "B";
    QTest::newRow("A on its turn, after a hit") << 1 << 2 << QStringList{"A0"} << "A";
    QTest::newRow("B waiting for its turn, in a dearer hall") << 3 << 2 << QStringList{} << "B";
}

// The answer comes first, then the end of the game for both; the bet stays moved.
void TestServerGame::surrenderLosesTheGame()
{
    QFETCH(int, hallId);
    QFETCH(int, placed);
    QFETCH(QStringList, before);
    QFETCH(QString, quitter);
    // The bet follows from the hall: 100 in hall 1 and 2000 in hall 3, the two that the rows use.
    const qint64 bet = hallId == 1 ? 100 : 2000;
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    Battle battle(server.tcpPort());
    QVERIFY(battle.start(hallId));
    if (placed >= 1)
        QVERIFY(battle.placeA());
    if (placed == 2)
        QVERIFY(battle.placeB());
    QCOMPARE(battle.shoot(before, 10), QByteArray());

    const bool byA = quitter == "A";
    ProtocolClient& quitting = byA ? battle.a : battle.b;
    ProtocolClient& other = byA ? battle.b : battle.a;
    // How many messages follow depends on which fleets are placed. The expected ending is built
    // once with a made-up id of 0 just to count them, since the real id is not known until they
    // are read.
    const int toQuitter = int(battle.ending(byA, quitter, bet, 0).size());
    const QList<QJsonObject> quitted = quitting.ask(call("surrender", {}, 30), 1 + toQuitter);
    const int notificationId = notificationIdOf(quitted);
    QCOMPARE(texts(quitted), texts(QList<QJsonObject>{answer(30, true)} + battle.ending(byA, quitter, bet, notificationId)));
    QCOMPARE(texts(other.read(int(battle.ending(!byA, quitter, bet, 0).size()))),
             texts(battle.ending(!byA, quitter, bet, notificationId)));

    // A signs in on a second connection to see its purse as the server keeps it. Starting from
    // 10000, A has 9900 after giving up at a bet of 100, and 12000 after B gives up at 2000. The
    // count of players on line stays 2, because A is counted once for both connections.
    ProtocolClient again(server.tcpPort());
    QVERIFY(again.connected());
    const QList<QJsonObject> signedIn = again.signIn(tokenAuth(battle.aToken, 40));
    QCOMPARE(texts(signedIn.mid(1, 2)), texts({onlineUsers(2), mainPurse(byA ? 10000 - bet : 10000 + bet, 1)}));
    // A finished game must not be offered for going on with.
    QVERIFY(!signedIn.value(0)["result"].toObject().contains("game"));
}

void TestServerGame::signInRestoresTheGame_data()
{
    QTest::addColumn<bool>("overHttp");
    QTest::addColumn<bool>("shooting");

    QTest::newRow("shooting, back on a socket") << false << true;
    QTest::newRow("shooting, back polling") << true << true;
    QTest::newRow("placing, back on a socket") << false << false;
    QTest::newRow("placing, back polling") << true << false;
}

// Both players sign in again on new connections while the game goes on: the answer carries the
// game with each one's own side, what it knows of the other's, whose turn it is and the time
// left; then the game goes on over the new connections.
void TestServerGame::signInRestoresTheGame()
{
    QFETCH(bool, overHttp);
    QFETCH(bool, shooting);
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    Battle battle(server.tcpPort());
    QVERIFY(battle.start());
    QVERIFY(battle.placeA());
    if (shooting) {
        QVERIFY(battle.placeB());
        QCOMPARE(battle.shoot({"A0", "A10", "A40", "B43", "B99"}, 10), QByteArray());
    }

    // The rest of the test uses A through the common Wire type, so it is the same for a socket and
    // for polling. The socket's connection is checked before the pointer is moved, while its own
    // type is still at hand.
    std::unique_ptr<Wire> aAgain;
    if (overHttp) {
        aAgain = std::make_unique<PollingClient>(server.httpPort());
    } else {
        auto socket = std::make_unique<ProtocolClient>(server.tcpPort());
        QVERIFY(socket->connected());
        aAgain = std::move(socket);
    }
    ProtocolClient bAgain(server.tcpPort());
    QVERIFY(bAgain.connected());
    // signIn gives the answer and the three pushes after it; the read adds the fourth, the tables.
    // The purses still hold 10000 because no bet moves before the game ends.
    QList<QJsonObject> aBack = aAgain->signIn(tokenAuth(battle.aToken, 60));
    aBack += aAgain->read(1);
    QList<QJsonObject> bBack = bAgain.signIn(tokenAuth(battle.bToken, 61));
    bBack += bAgain.read(1);
    QCOMPARE(texts(aBack.mid(1)), texts({onlineUsers(2), mainPurse(10000), halls(), tables()}));
    QCOMPARE(texts(bBack.mid(1)), texts({onlineUsers(2), mainPurse(10000), halls(), tables()}));

    const QJsonObject aAnswer = aBack.value(0);
    const QJsonObject bAnswer = bBack.value(0);
    const QJsonObject aGame = aAnswer["result"]["game"].toObject();
    const QJsonObject bGame = bAnswer["result"]["game"].toObject();
    const QJsonObject started = startGame(1, 100, battle.aId, battle.bId)["params"][0].toObject();
    // The time left cannot be known beforehand, so it is copied from the server's reply into the
    // expected object if it lies within 1 to 30000 ms. Otherwise the result is an object with the
    // timer alone, which cannot match, and the failure then shows the wrong value.
    const auto restored = [&started](const QJsonObject& game, QJsonObject state) {
        const int timer = game["state"]["timer"].toInt();
        state.insert("timer", timer);
        QJsonObject expected = started;
        expected.insert("state", state);
        return timer > 0 && timer <= 30000 ? expected : QJsonObject{{"timer", timer}};
    };
    // A's own side carries the shots that B made at it: 2 marks a hit, as at 43, and 1 marks
    // water, as at 99. While placing, no shot has been made yet.
    const QJsonObject ownA{{"field", field(FLEET, shooting ? QMap<int, int>{{43, 2}, {99, 1}} : QMap<int, int>{})},
                           {"ships", listOf(FLEET)}};
    if (shooting) {
        const QMap<int, int> shotsOfA{{0, 2}, {10, 2}, {40, 1}};
        const QMap<int, int> shotsOfB{{43, 2}, {99, 1}};
        // A has hit 0 and 10 of a ship of four decks without sinking it, so A is given its own
        // shots and no ships of B. B99 was water, so the turn is A's.
        QCOMPARE(text(aGame), text(restored(aGame, {{"currentPlayer", battle.aId},
                                                    {"mySide", ownA},
                                                    {"opponentSide", QJsonObject{{"field", field({}, shotsOfA)},
                                                                                 {"ships", QJsonArray{}}}}})));
        // B did sink the single deck at 43, so that ship is listed on the opponent's side.
        QCOMPARE(text(bGame), text(restored(bGame, {{"currentPlayer", battle.aId},
                                                    {"mySide", QJsonObject{{"field", field(FLEET_DOWN, shotsOfA)},
                                                                           {"ships", listOf(FLEET_DOWN)}}},
                                                    {"opponentSide", QJsonObject{{"field", field({}, shotsOfB)},
                                                                                 {"ships", QJsonArray{QJsonArray{1, 43, 0}}}}}})));
        // Cell 20 is the third deck of the ship begun at 0 and 10. The answer 2 is a hit that does
        // not sink it, since the deck at 30 still stands, and the shot shows that the earlier hits
        // were kept.
        QCOMPARE(texts(aAgain->ask(call("fire", {20}, 70), 1)), text(answer(70, 2)));
        QCOMPARE(texts(bAgain.read(1)), text(opponentFire(20)));
    } else {
        // While placing it is nobody's turn, hence player 0. A has placed and B has not, so A gets
        // its own side and nothing about B's. B gets no side of its own, but an empty one for A,
        // which tells that A's fleet stands without showing where.
        QCOMPARE(text(aGame), text(restored(aGame, {{"currentPlayer", 0}, {"mySide", ownA}})));
        QCOMPARE(text(bGame),
                 text(restored(bGame, {{"currentPlayer", 0},
                                       {"opponentSide", QJsonObject{{"field", field({})}, {"ships", QJsonArray{}}}}})));
        QCOMPARE(text(bAgain.request(call("deployShips", flat(FLEET_DOWN), 70))), text(answer(70, true)));
        QCOMPARE(texts(aAgain->read(1)), text(opponentDeployFinished()));
    }
}

void TestServerGame::resultMissedOffLineFollowsTheSignIn_data()
{
    QTest::addColumn<bool>("overHttp");
    QTest::addColumn<QStringList>("before");

    QTest::newRow("back on a socket, after a few shots") << false << QStringList{"A0", "A10", "A40", "B43"};
    QTest::newRow("back polling, before any shot") << true << QStringList{};
}

// A loses its connection in the middle of the game, and B gives up before A is back: A is told
// the result right after its next sign-in, once, and is in no game any more.
void TestServerGame::resultMissedOffLineFollowsTheSignIn()
{
    QFETCH(bool, overHttp);
    QFETCH(QStringList, before);
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    Battle battle(server.tcpPort());
    QVERIFY(battle.start());
    QVERIFY(battle.placeA());
    QVERIFY(battle.placeB());
    QCOMPARE(battle.shoot(before, 10), QByteArray());

    battle.a.close();
    // Reading this push makes sure that the server has noticed A's absence before B gives up.
    // Otherwise the result could still be sent to the old connection.
    QCOMPARE(texts(battle.b.read(1)), text(onlineUsers(1)));
    // Four messages: the answer and the three that end the game for B, who is also shown A's
    // fleet.
    const QList<QJsonObject> gaveUp = battle.b.ask(call("surrender", {}, 30), 4);
    const int notificationId = notificationIdOf(gaveUp);
    QCOMPARE(texts(gaveUp), texts(QList<QJsonObject>{answer(30, true)} + battle.ending(false, "B", 100, notificationId)));

    std::unique_ptr<Wire> aAgain;
    if (overHttp) {
        aAgain = std::make_unique<PollingClient>(server.httpPort());
    } else {
        auto socket = std::make_unique<ProtocolClient>(server.tcpPort());
        QVERIFY(socket->connected());
        aAgain = std::move(socket);
    }
    QList<QJsonObject> back = aAgain->signIn(tokenAuth(battle.aToken, 40));
    back += aAgain->read(1);
    QVERIFY(!back.value(0)["result"].toObject().contains("game"));
    QJsonObject missed;
    // Of all that A would have been sent at the end of the game, just the result is kept for its
    // return, so that one message is picked from the full ending.
    for (const QJsonObject& message : battle.ending(true, "B", 100, notificationId))
        if (message["method"] == "gameResult")
            missed = message;
    // The bet of 100 was moved while A was away: 10000 + 100 = 10100. The result comes last, after
    // the usual pushes of a sign-in.
    QCOMPARE(texts(back.mid(1)), texts({onlineUsers(2), mainPurse(10100, 1), halls(), missed}));

    PollingClient aThird(server.httpPort());
    QCOMPARE(texts(aThird.signIn(tokenAuth(battle.aToken, 50)).mid(1)), texts({onlineUsers(2), mainPurse(10100, 1), halls()}));
    // A request whose answer must be the very next message shows that no second copy of the result
    // is on its way. That the request is refused does not matter for this; its id tells that it is
    // the answer.
    const QList<QJsonObject> next = aThird.ask(call("leaveHall", {}, 51), 1);
    QCOMPARE(next.value(0)["id"].toInt(), 51);
    QCOMPARE(errorCode(next.value(0)), 401);
}

QTEST_GUILESS_MAIN(TestServerGame)
#include "tst_server_game.moc"
