#include "ServerTestCase.h"
#include "ServerWire.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTest>

using namespace ServerWire;

// The bonuses of the local server with --bonuses: the visit bonus of each server day, the quests
// that progress with games and pay their prize, the achievement of the first win; and none of it
// without the option.
class TestServerBonuses : public ServerTestCase
{
    Q_OBJECT
private slots:
    void initTestCase() { startServer(); }
    void cleanupTestCase() { stopServer(); }
    void visitBonusAtTheFirstSignInOfADay();
    void visitBonusGoesOnDayByDay();
    void questsProgressWithGamesAndPayTheirPrize();
    void bonusesAreOffUnlessAsked();
};

namespace {

const QJsonArray VISIT_CHIPS{100, 200, 300, 400, 500, 750, 1000};
const QJsonArray VISIT_TICKETS{0, 0, 0, 0, 0, 0, 0};

// A sign-in's answer and every push up to the halls, which close the sign-in without a notice.
QList<QJsonObject> signInUpToTheHalls(Wire& client, const QJsonObject& auth)
{
    client.write(text(auth));
    QList<QJsonObject> messages;
    while (messages.isEmpty() || messages.constLast()["method"].toString() != "setHalls") {
        const QList<QJsonObject> next = client.read(1);
        if (next.isEmpty())
            break;
        messages += next;
    }
    return messages;
}

QList<QJsonObject> pushesOf(const QList<QJsonObject>& messages, const QString& method)
{
    QList<QJsonObject> found;
    for (const QJsonObject& message : messages)
        if (message["method"].toString() == method)
            found.append(message);
    return found;
}

QStringList methodsOf(const QList<QJsonObject>& messages)
{
    QStringList methods;
    for (const QJsonObject& message : messages)
        methods.append(message.contains("id") ? QStringLiteral("answer") : message["method"].toString());
    return methods;
}

// The visit bonus of a day of the series, its notification id aside.
QJsonArray visitBonusOf(int day, const QJsonArray& params)
{
    return QJsonArray{params.at(0), 0, day, VISIT_CHIPS, VISIT_TICKETS, 0, 0, 0};
}

}

// The first sign-in of a day gives the day's chips and tells them before the quests and the
// halls; signing in again the same day gives nothing more.
void TestServerBonuses::visitBonusAtTheFirstSignInOfADay()
{
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments({"--bonuses", "--date", "2027-03-01"})));
    ProtocolClient client(server.tcpPort());
    QVERIFY(client.connected());
    const QList<QJsonObject> first = signInUpToTheHalls(client, guestAuth(1));
    QCOMPARE(methodsOf(first), (QStringList{"answer", "setOnlineUsers", "updateMoney", "visitBonus", "updateMoney",
                                            "setQuests", "setHalls"}));
    const QJsonArray bonus = first[3]["params"].toArray();
    QVERIFY(bonus.at(0).toInt() != 0);
    QCOMPARE(bonus, visitBonusOf(1, bonus));
    QCOMPARE(text(first[4]), text(mainPurse(10100)));

    const QString token = first[0]["result"]["authToken"].toString();
    const QList<QJsonObject> again = signInUpToTheHalls(client, tokenAuth(token, 2));
    QCOMPARE(methodsOf(again), (QStringList{"answer", "setOnlineUsers", "updateMoney", "setQuests", "setHalls"}));
    QCOMPARE(text(again[2]), text(mainPurse(10100)));
}

// With short server days the series goes on at each day's first sign-in, and each bonus has a
// new notification id.
void TestServerBonuses::visitBonusGoesOnDayByDay()
{
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments({"--bonuses", "--day-ms", "3000"})));
    ProtocolClient client(server.tcpPort());
    QVERIFY(client.connected());
    const QList<QJsonObject> first = signInUpToTheHalls(client, guestAuth(1));
    QCOMPARE(pushesOf(first, "visitBonus").size(), 1);
    const QString token = first[0]["result"]["authToken"].toString();
    QSet<int> ids{pushesOf(first, "visitBonus").first()["params"][0].toInt()};
    qint64 money = 10100;
    for (int day = 2; day <= 3; ++day) {
        QList<QJsonObject> bonuses;
        QList<QJsonObject> signedIn;
        const QDeadlineTimer deadline(10000);
        while (bonuses.isEmpty() && !deadline.hasExpired()) {
            signedIn = signInUpToTheHalls(client, tokenAuth(token, day));
            bonuses = pushesOf(signedIn, "visitBonus");
            // The server logs each sign-in to a pipe that must not fill up.
            server.readLog();
            if (bonuses.isEmpty())
                QTest::qWait(100);
        }
        QCOMPARE(bonuses.size(), 1);
        const QJsonArray params = bonuses.first()["params"].toArray();
        QCOMPARE(params, visitBonusOf(day, params));
        QVERIFY(!ids.contains(params.at(0).toInt()));
        ids.insert(params.at(0).toInt());
        money += VISIT_CHIPS.at(day - 1).toInt();
        QCOMPARE(text(pushesOf(signedIn, "updateMoney").last()), text(mainPurse(money)));
    }
}

// A's three quests: started, they count the games that end (the wins only, for two of them);
// the one-game quest reaches its target and pays its prize once. B, who never started one, is
// told only of its first win's achievement.
void TestServerBonuses::questsProgressWithGamesAndPayTheirPrize()
{
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments({"--bonuses"})));
    TwoPlayers players(server.tcpPort());
    QVERIFY(players.a.connected() && players.b.connected());
    const QList<QJsonObject> signedIn = signInUpToTheHalls(players.a, guestAuth(1));
    players.aId = signedIn[0]["result"]["userId"].toInteger();
    const QJsonArray offered = pushesOf(signedIn, "setQuests").first()["params"].toArray();
    QCOMPARE(offered.size(), 3);
    for (const QJsonValue& quest : offered) {
        QCOMPARE(quest["status"].toInt(), 0);
        QCOMPARE(quest["count"].toInt(), 0);
        QVERIFY(quest["iconUri"].toString().startsWith(QStringLiteral("http://127.0.0.1:%1/tidewarden/quests/").arg(server.httpPort())));
        const QJsonObject description = QJsonDocument::fromJson(quest["description"].toString().toUtf8()).object();
        QCOMPARE(description.value("en_US").toString().count('?'), 2);
        QCOMPARE(description.value("ru_RU").toString().count('?'), 2);
    }
    const QJsonObject answerB = signInUpToTheHalls(players.b, guestAuth(1)).value(0);
    players.bId = answerB["result"]["userId"].toInteger();
    QCOMPARE(texts(players.a.read(1)), text(onlineUsers(2)));

    for (const int quest : {1, 2})
        players.a.write(text(call("startQuest", {quest}, 0)));
    const QList<QJsonObject> timed = players.a.ask(call("startQuest", {3}, 0), 1);
    QCOMPARE(methodsOf(timed), QStringList{"startedQuests"});
    const QJsonObject started = timed[0]["params"][0].toObject();
    QCOMPARE(started["id"].toInt(), 3);
    QCOMPARE(started["status"].toInt(), 1);
    QVERIFY(started["endTime"].toDouble() > 3590000 && started["endTime"].toDouble() <= 3600000);

    QVERIFY(players.enter(players.a, 1) && players.enter(players.b, 1) && players.openTableOfA());
    QCOMPARE(players.b.ask(call("joinTable", {players.aId}, 4), 3).size(), 3);
    QCOMPARE(players.a.read(2).size(), 2);
    // B gives up at once: A wins the bet.
    const QList<QJsonObject> toB = players.b.ask(call("surrender", {}, 5), 3);
    QCOMPARE(methodsOf(toB), (QStringList{"answer", "gameResult", "updateMoney"}));
    const QList<QJsonObject> toA = players.a.read(4);
    QCOMPARE(methodsOf(toA), (QStringList{"gameResult", "updateMoney", "progressedQuests", "newAchievement"}));
    QCOMPARE(pushesOf(toB, "newAchievement").size(), 0);

    const QJsonArray progressed = toA[2]["params"].toArray();
    QCOMPARE(progressed.size(), 3);
    for (const QJsonValue& quest : progressed) {
        QVERIFY(!quest.toObject().contains("status"));
        QCOMPARE(quest["count"].toInt(), 1);
    }
    const QJsonArray achievement = toA[3]["params"].toArray();
    QVERIFY(achievement.at(0).toInt() != notificationIdOf(toA));
    QVERIFY(achievement.at(2).toString().contains("en_US"));
    QVERIFY(achievement.at(3).toString().endsWith("/tidewarden/quests/achievement_first_win.png"));

    // Not yet at its target: refused, nothing paid.
    const QList<QJsonObject> early = players.a.ask(call("collectQuestPrize", {1}, 6), 1);
    QCOMPARE(errorCode(early.value(0)), 404);
    const QList<QJsonObject> paid = players.a.ask(call("collectQuestPrize", {3}, 7), 2);
    const QJsonObject paidAnswer = paid.value(0);
    QCOMPARE(paidAnswer["id"].toInt(), 7);
    QCOMPARE(paidAnswer["result"]["id"].toInt(), 3);
    QCOMPARE(paidAnswer["result"]["status"].toInt(), 3);
    QCOMPARE(text(paid.value(1)), text(mainPurse(10000 + 100 + 100 + 1000, 1)));
    const QList<QJsonObject> twice = players.a.ask(call("collectQuestPrize", {3}, 8), 1);
    QCOMPARE(errorCode(twice.value(0)), 404);
}

void TestServerBonuses::bonusesAreOffUnlessAsked()
{
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    ProtocolClient client(server.tcpPort());
    QVERIFY(client.connected());
    const QList<QJsonObject> signedIn = signInUpToTheHalls(client, guestAuth(1));
    QCOMPARE(methodsOf(signedIn), (QStringList{"answer", "setOnlineUsers", "updateMoney", "setHalls"}));
    client.write(text(call("collectQuestPrize", {1}, 2)));
    QCOMPARE(client.request(call("enterHall", {1}, 3))["id"].toInt(), 3);
}

QTEST_GUILESS_MAIN(TestServerBonuses)
#include "tst_server_bonuses.moc"
