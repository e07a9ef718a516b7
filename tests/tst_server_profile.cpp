/*
 * Reads a player's profile before and after a gift, and plays games against the server until they
 * are won, lost or given up. The tests talk to a real server process over a socket: they write
 * JSON requests with ids of their own and then read the messages that come back. The two profile
 * tests share one server, while the single-game test starts one for each row, because the seed is
 * set at start. Order matters in a game: sign in, place the fleet, then shoot. The helper
 * functions gather the pushes that arrive between a request and the message that ends the wait.
 */
#include "ServerTestCase.h"
#include "ServerWire.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using namespace ServerWire;

namespace {
// Seeds whose hidden fleet a sweep from the first cell finds in time, and does not.
constexpr auto OFFER_SEED = "11";
// With this seed the 30 shots, at cells 0 to 29, are used up before two ships are down. The result
// rows rest on these exact seeds, so a change in how the server places its fleet calls for new
// ones.
constexpr auto LOSS_SEED = "12";

// The messages up to and with the first of the method (an answer has none: "").
QList<QJsonObject> readUpTo(Wire& player, const QString& method)
{
    QList<QJsonObject> messages;
    // A read that brings nothing ends the loop too. The list then lacks the wanted message, so
    // callers have to check what the last one holds.
    for (QList<QJsonObject> next = player.read(1); !next.isEmpty(); next = player.read(1)) {
        messages += next;
        if (next.first().value("method").toString() == method)
            break;
    }
    return messages;
}

// The messages up to and with the answer of that id.
QList<QJsonObject> readThrough(Wire& player, int id)
{
    QList<QJsonObject> messages;
    for (QList<QJsonObject> next = player.read(1); !next.isEmpty(); next = player.read(1)) {
        messages += next;
        // A push has no id; the default of -1 keeps it from passing for the answer to a request
        // with id 0.
        if (next.first().value("id").toInt(-1) == id)
            break;
    }
    return messages;
}

QJsonObject lastOf(const QList<QJsonObject>& messages)
{
    // last() needs a list that is not empty. The empty object makes the caller's comparison fail
    // in the normal way instead.
    return messages.isEmpty() ? QJsonObject{} : messages.last();
}
}

// A player's profile ("getUserInfo") with the gifts it has received, and the single games of
// --single-game: the game of the first sign-in, its shots, the offer of the next target, taking
// the prize or playing on, and giving up.
class TestServerProfile : public ServerTestCase
{
    Q_OBJECT

private slots:
    void initTestCase() { startServer(); }
    void cleanupTestCase() { stopServer(); }

    void aProfileTellsThePlayerAndTheGiftsItReceived()
    {
        TwoPlayers players(_server.tcpPort());
        QVERIFY(players.signIn());
        players.a.write(text(call("getUserInfo", {players.bId}, 7)));
        // value(0) gives an empty object when no answer came, so a silent server shows up as a
        // failed comparison below and not as a crash.
        const QJsonObject before = players.a.readAnswers(1).value(0).value("result").toObject();
        QCOMPARE(before.value("id").toInteger(), players.bId);
        QCOMPARE(before.value("money").toInteger(), 10000);
        QCOMPARE(before.value("elo").toInt(), 0);
        QCOMPARE(before.value("vip").toBool(), false);
        // Both guests have just signed in and played nothing, for which the profile has a dash in
        // place of a time.
        QCOMPARE(before.value("lastPlayTime").toString(), QStringLiteral("-"));
        // fromString gives an invalid date unless the whole text fits the pattern, so this checks
        // the form and not the moment.
        QVERIFY(QDateTime::fromString(before.value("registrationTime").toString(), "yyyy-MM-dd HH:mm").isValid());
        QCOMPARE(before.value("gifts").toArray(), QJsonArray{});
        QCOMPARE(before.value("achievements").toArray(), QJsonArray{});

        // The shell (21), for A's chips.
        players.a.write(text(call("makeGift", {21, players.bId}, 8)));
        QCOMPARE(players.a.readAnswers(1).value(0), ServerWire::answer(8, true));
        players.a.write(text(call("getUserInfo", {players.bId}, 9)));
        const QJsonObject after = players.a.readAnswers(1).value(0).value("result").toObject();
        const QJsonArray gifts = after.value("gifts").toArray();
        QCOMPARE(gifts.size(), 1);
        const QJsonObject gift = gifts.at(0).toObject();
        // A pays, and the gift stands in B's profile with A's id as its sender.
        QCOMPARE(gift.value("fromUserId").toInteger(), players.aId);
        QVERIFY(gift.value("description").toString().contains("Shell"));
        QVERIFY(gift.value("iconURI").toString().contains("/gifts/shell"));
        QCOMPARE(gift.value("disabled").toBool(), false);
    }

    void aProfileNobodyHasIsRefused_data()
    {
        // A JSON value and not a number, so that a row can send text in place of an id.
        QTest::addColumn<QJsonValue>("uid");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<int>("code");
        QTest::newRow("an unknown player") << QJsonValue(42) << true << 404;
        QTest::newRow("not a number") << QJsonValue("someone") << true << 404;
        // The same id 42 gives 404 once signed in, so the 403 shows that the sign-in is checked
        // before the player is looked up.
        QTest::newRow("not signed in") << QJsonValue(42) << false << 403;
    }

    void aProfileNobodyHasIsRefused()
    {
        QFETCH(QJsonValue, uid);
        QFETCH(bool, signedIn);
        ProtocolClient player(_server.tcpPort());
        QVERIFY(player.connected());
        if (signedIn)
            QVERIFY(player.signInGuest() > 0);
        player.write(text(call("getUserInfo", {uid}, 5)));
        QTEST(errorCode(player.readAnswers(1).value(0)), "code");
    }

    // The sign-in answer carries the single game, at the first target, with the fleet still to
    // be placed; once it is, shots from the first cell on reach the first target (two ships down) or run
    // out, whichever comes first. The seeds give fleets that do the one or the other.
    void aSingleGameIsPlayedToItsResult_data()
    {
        QTest::addColumn<QString>("seed");
        // What the player does once the offer comes; "lost" marks the row in which the shots run
        // out first.
        QTest::addColumn<QString>("choice");
        QTest::newRow("the prize taken") << QString(OFFER_SEED) << "finish";
        QTest::newRow("played on, then given up") << QString(OFFER_SEED) << "continue";
        QTest::newRow("out of shots") << QString(LOSS_SEED) << "lost";
    }

    void aSingleGameIsPlayedToItsResult()
    {
        QFETCH(QString, seed);
        QFETCH(QString, choice);
        LocalServerProcess server;
        QVERIFY(server.start(serverArguments({"--single-game", "--seed", seed})));
        ProtocolClient player(server.tcpPort());
        QVERIFY(player.connected());
        player.write(text(guestAuth(1)));
        const QJsonObject signedIn = player.readAnswers(1).value(0);
        const qint64 uid = signedIn["result"]["userId"].toInteger();
        const QJsonObject game = signedIn["result"]["game"].toObject();
        QVERIFY(!game.isEmpty());
        QCOMPARE(game.value("bet").toInt(), 100);
        // The first of the targets 2, 4 and 6 that setSingleGame lists below.
        QCOMPARE(game.value("winPoints").toInt(), 2);
        QCOMPARE(game.value("prize").toInt(), 150);
        QCOMPARE(game.value("players").toArray().size(), 1);
        const QJsonObject state = game.value("state").toObject();
        QVERIFY(!state.contains("mySide"));
        QCOMPARE(state.value("opponentSide")["field"].toArray(), field({}));
        const QJsonObject table = lastOf(readUpTo(player, "setSingleGame"));
        QCOMPARE(table.value("params").toArray().at(0)["winPoints"].toArray(), (QJsonArray{2, 4, 6}));
        // No fleet is placed yet, so the shot is refused with 430.
        player.write(text(call("fire", {0}, 10)));
        QCOMPARE(errorCode(player.readAnswers(1).value(0)), 430);
        // Three cells make no fleet, which is a 420. The refusal leaves the game waiting, so the
        // full fleet is still taken right after it.
        player.write(text(call("deployShips", {1, 2, 3}, 11)));
        QCOMPARE(errorCode(player.readAnswers(1).value(0)), 420);
        player.write(text(call("deployShips", flat(FLEET), 12)));
        QCOMPARE(player.readAnswers(1).value(0), ServerWire::answer(12, true));

        // Sweeping the board from its first cell; each shot is followed by a profile request,
        // whose answer closes what the shot brought.
        QJsonObject outcome;
        QJsonObject money;
        int shots = 0;
        for (int cell = 0; cell < 100 && outcome.isEmpty(); ++cell) {
            // Shots use the ids 100 to 199 and profile requests 1000 to 1099, so one answer cannot
            // be taken for another.
            player.write(text(call("fire", {cell}, 100 + cell)));
            player.write(text(call("getUserInfo", {uid}, 1000 + cell)));
            ++shots;
            const QList<QJsonObject> brought = readThrough(player, 1000 + cell);
            QJsonObject shot;
            // Picks the shot's own answer out of the batch. Pushes have no id and read as 0, which
            // no shot uses.
            for (const QJsonObject& message : brought)
                shot = message.value("id").toInt() == 100 + cell ? message : shot;
            // A refusal or a missing answer has no result and reads as 0, so it fails the next
            // check, which prints the message.
            const int code = shot.value("result").toInt();
            QVERIFY2(code == 1 || code == 2, text(shot).constData());
            // A message of either method sets the outcome, and that ends the sweep after this
            // shot. Of several purse updates the last one stands.
            for (const QJsonObject& message : brought) {
                const QString method = message.value("method").toString();
                if (method == "letsContinueSingleGame" || method == "singleGameResult")
                    outcome = message;
                else if (method == "updateMoney")
                    money = message;
            }
        }
        const int gameId = game.value("id").toInt();
        if (choice == "lost") {
            QCOMPARE(shots, 30);
            QCOMPARE(outcome.value("method").toString(), QStringLiteral("singleGameResult"));
            QCOMPARE(outcome.value("params").toArray().at(1).toInt(), gameId);
            // The fourth parameter tells how the game ended: 0 when the shots ran out, 1 when the
            // prize was taken, -1 when the player gave up.
            QCOMPARE(outcome.value("params").toArray().at(3).toInt(), 0);
            // The purse of 10000 less the bet of 100.
            QCOMPARE(money.value("params").toArray().at(0)["money"].toInteger(), 9900);
            return;
        }
        QCOMPARE(outcome.value("method").toString(), QStringLiteral("letsContinueSingleGame"));
        // The bet stays 100, the next target is 4 and its prize 250; the game sent with the second
        // sign-in below repeats the last two.
        QCOMPARE(outcome.value("params").toArray(), (QJsonArray{100, 4, 250}));
        // Between two targets nothing is shot, and a sign-in again is offered the next target.
        player.write(text(call("fire", {99}, 300)));
        QCOMPARE(errorCode(player.readAnswers(1).value(0)), 430);
        // A second socket takes the player over by its token, and the rest of the game is played
        // there.
        ProtocolClient again(server.tcpPort());
        QVERIFY(again.connected());
        again.write(text(tokenAuth(signedIn["result"]["authToken"].toString(), 1)));
        const QJsonObject relogged = again.readAnswers(1).value(0);
        const QJsonObject between = relogged["result"]["game"].toObject();
        QCOMPARE(between.value("winPoints").toInt(), 4);
        QCOMPARE(between.value("prize").toInt(), 250);
        QVERIFY(!between.contains("state"));

        if (choice == "finish") {
            again.write(text(call("finishSingleGame", {}, 301)));
            QCOMPARE(again.readAnswers(1).value(0), ServerWire::answer(301, true));
            const QList<QJsonObject> end = readUpTo(again, "updateMoney");
            // The result comes just before the purse update. With fewer than two messages the
            // index is negative, and value() then gives an empty object.
            const QJsonObject result = end.value(end.size() - 2);
            QCOMPARE(result.value("method").toString(), QStringLiteral("singleGameResult"));
            QCOMPARE(result.value("params").toArray().at(1).toInt(), gameId);
            QCOMPARE(result.value("params").toArray().at(3).toInt(), 1);
            QCOMPARE(result.value("params").toArray().at(4).toInt(), 150);
            // 10000 less the bet of 100, plus the prize of 150.
            QCOMPARE(lastOf(end).value("params").toArray().at(0)["money"].toInteger(), 10050);
        } else {
            again.write(text(call("continueSingleGame", {}, 301)));
            QCOMPARE(again.readAnswers(1).value(0), ServerWire::answer(301, true));
            again.write(text(call("surrender", {}, 302)));
            QCOMPARE(again.readAnswers(1).value(0), ServerWire::answer(302, true));
            const QList<QJsonObject> end = readUpTo(again, "updateMoney");
            const QJsonObject result = end.value(end.size() - 2);
            QCOMPARE(result.value("params").toArray().at(3).toInt(), -1);
            // Playing on put the 150 at stake, so giving up now leaves 10000 less the bet of 100.
            QCOMPARE(lastOf(end).value("params").toArray().at(0)["money"].toInteger(), 9900);
        }
        // Over: nothing is left to finish.
        again.write(text(call("finishSingleGame", {}, 303)));
        // The code is 403, unlike the 430 that a shot gets between two targets.
        QCOMPARE(errorCode(again.readAnswers(1).value(0)), 403);
    }
};

// Supplies main(), which runs the private slots. The moc file has to be included because the class
// with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestServerProfile)
#include "tst_server_profile.moc"
