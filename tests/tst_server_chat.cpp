#include "ServerTestCase.h"
#include "ServerWire.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using namespace ServerWire;

namespace {
// Who a line is addressed to, in a test of the two players A and B.
enum class To { Opponent, Self, Stranger, OpponentAsText };
// The client's input holds no more.
constexpr int LONGEST_LINE = 256;
}
Q_DECLARE_METATYPE(To)

// The chat between the two players of a game: a line goes to the opponent only, and the sender
// is answered.
class TestServerChat : public ServerTestCase
{
    Q_OBJECT
private slots:
    void initTestCase() { startServer(); }
    void cleanupTestCase() { stopServer(); }
    void lineReachesTheOpponent_data();
    void lineReachesTheOpponent();
    void wrongLinesAreRefused_data();
    void wrongLinesAreRefused();
    void lineNeedsAGame();

private:
    static QJsonValue addressee(To to, const Battle& battle)
    {
        switch (to) {
        case To::Opponent:
            return double(battle.bId);
        case To::Self:
            return double(battle.aId);
        case To::Stranger:
            return double(battle.aId + battle.bId + 1);
        case To::OpponentAsText:
            return QString::number(battle.bId);
        }
        return {};
    }
};

void TestServerChat::lineReachesTheOpponent_data()
{
    QTest::addColumn<QString>("line");

    QTest::newRow("words") << "Good luck!";
    QTest::newRow("a smiley code") << ":)";
    QTest::newRow("markup, as it is") << "<b>bold</b> & <i>more</i>";
    QTest::newRow("the longest line") << QString(LONGEST_LINE, QChar(u'й'));
}

void TestServerChat::lineReachesTheOpponent()
{
    QFETCH(QString, line);
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    Battle battle(server.tcpPort());
    QVERIFY(battle.start());
    QCOMPARE(text(battle.a.request(call("sendIM", {double(battle.bId), line}, 7))), text(answer(7, true)));
    QCOMPARE(texts(battle.b.read(1)), text(push("imReceived", QJsonArray{double(battle.aId), line})));
    // And back: the line comes from B to A alike.
    QCOMPARE(text(battle.b.request(call("sendIM", {double(battle.aId), line}, 8))), text(answer(8, true)));
    QCOMPARE(texts(battle.a.read(1)), text(push("imReceived", QJsonArray{double(battle.bId), line})));
}

void TestServerChat::wrongLinesAreRefused_data()
{
    QTest::addColumn<To>("to");
    QTest::addColumn<QJsonValue>("line");

    QTest::newRow("to the sender itself") << To::Self << QJsonValue("hello");
    QTest::newRow("to a player outside the game") << To::Stranger << QJsonValue("hello");
    QTest::newRow("the uid as a text") << To::OpponentAsText << QJsonValue("hello");
    QTest::newRow("an empty line") << To::Opponent << QJsonValue("");
    QTest::newRow("a line past the longest") << To::Opponent << QJsonValue(QString(LONGEST_LINE + 1, u'a'));
    QTest::newRow("a number instead of a text") << To::Opponent << QJsonValue(5);
    QTest::newRow("no line") << To::Opponent << QJsonValue(QJsonValue::Undefined);
}

void TestServerChat::wrongLinesAreRefused()
{
    QFETCH(To, to);
    QFETCH(QJsonValue, line);
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    Battle battle(server.tcpPort());
    QVERIFY(battle.start());
    QJsonArray params{addressee(to, battle)};
    if (!line.isUndefined())
        params.append(line);
    const QJsonObject refused = battle.a.request(call("sendIM", params, 7));
    QCOMPARE(refused["id"].toInt(), 7);
    QCOMPARE(errorCode(refused), 422);
    // Nothing reaches the opponent: its next message is the next good line.
    QCOMPARE(text(battle.a.request(call("sendIM", {double(battle.bId), "next"}, 8))), text(answer(8, true)));
    QCOMPARE(texts(battle.b.read(1)), text(push("imReceived", QJsonArray{double(battle.aId), "next"})));
}

// In a hall or at its own open table, a player has nobody to write to.
void TestServerChat::lineNeedsAGame()
{
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    TwoPlayers players(server.tcpPort());
    QVERIFY(players.enterCheapestHall());
    QVERIFY(players.openTableOfA());
    for (auto [player, other] : {std::pair{&players.a, players.bId}, std::pair{&players.b, players.aId}}) {
        const QJsonObject refused = player->request(call("sendIM", {double(other), "hi"}, 5));
        QCOMPARE(errorCode(refused), 403);
        QCOMPARE(refused["error"]["message"].toString(), QString("Not in a game"));
    }
}

QTEST_MAIN(TestServerChat)
#include "tst_server_chat.moc"
