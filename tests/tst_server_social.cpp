/*
 * Starts a server process per test with a JSON script that plays the social network, then signs in
 * over TCP and compares the messages that come back. startSocial has to succeed before a
 * ProtocolClient is opened, since the client needs the port of the running server. Messages arrive
 * in one ordered stream, so a test reads off the whole sign-in before it asks for anything else.
 * The ids, key and chips of the script are the source of the expected sign-ins and rankings.
 */
#include "ServerTestCase.h"
#include "ServerWire.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using namespace ServerWire;

namespace {
// The id goes out with "FB" in front and comes back that way in the friend rows: "502" is "FB502"
// there, while the script and updateSocialFriends use the bare id.
QJsonObject socialAuth(const QString& socialId, const QString& key, int id)
{
    return authWith({"AND", "0.0.11", "2016.02.16", "", "FB" + socialId, key}, id);
}
}

// The social network on the server: the social sign-in with the network's key, and the friends
// who play, pushed after "updateSocialFriends".
class TestServerSocial : public ServerTestCase
{
    Q_OBJECT
private slots:
    void initTestCase() { startServer(); }
    void cleanupTestCase() { stopServer(); }
    void socialAuthNeedsTheNetworksKey_data();
    void socialAuthNeedsTheNetworksKey();
    void socialFriendsAreRankedAndPushed();
    void aGuestsFriendsAreOnlyAnswered();

private:
    // A server that knows the social network of the client's stand-in: the player "Mira" (social
    // id 501, key "mira-key") and her friends 502 (48200 chips) and 503 (9000 chips).
    bool startSocial(LocalServerProcess& server);
};

bool TestServerSocial::startSocial(LocalServerProcess& server)
{
    QFile script(_dir.filePath("social.json"));
    if (!script.open(QIODevice::WriteOnly))
        return false;
    script.write(R"({"supported": true, "token": "mira-key", "profile": {"id": "501", "name": "Mira"},
                     "appFriends": [{"id": "502", "name": "Oskar", "money": 48200}, {"id": "503", "name": "Lena", "money": 9000}]})");
    // Closing flushes the text to disk; the server is another process and could otherwise find the
    // file empty or cut short.
    script.close();
    return server.start(serverArguments({"--social", script.fileName()}));
}

void TestServerSocial::socialAuthNeedsTheNetworksKey_data()
{
    QTest::addColumn<QString>("socialId");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("signedIn");
    QTest::newRow("the player's key") << "501" << "mira-key" << true;
    QTest::newRow("a wrong key") << "501" << "guessed" << false;
    // The key is the right one but belongs to 501: being listed under "appFriends" does not let an
    // id sign in.
    QTest::newRow("a friend without a login") << "502" << "mira-key" << false;
    QTest::newRow("nobody's id") << "999" << "mira-key" << false;
}

void TestServerSocial::socialAuthNeedsTheNetworksKey()
{
    QFETCH(QString, socialId);
    QFETCH(QString, key);
    QFETCH(bool, signedIn);
    LocalServerProcess server;
    QVERIFY(startSocial(server));
    ProtocolClient client(server.tcpPort());
    QVERIFY(client.connected());
    const QJsonObject first = client.request(socialAuth(socialId, key, 1));
    QCOMPARE(first.contains("result"), signedIn);
    if (!signedIn) {
        QCOMPARE(first["error"]["code"].toInt(), 300);
        return;
    }
    // request took just the answer, so the three messages that follow a successful sign-in are
    // still to be read.
    client.read(3);
    // The same social login is the same player.
    ProtocolClient again(server.tcpPort());
    QVERIFY(again.connected());
    QJsonObject second = again.signIn(socialAuth(socialId, key, 1)).value(0);
    QCOMPARE(second.value("result").toObject().value("userId"), first.value("result").toObject().value("userId"));
}

void TestServerSocial::socialFriendsAreRankedAndPushed()
{
    LocalServerProcess server;
    QVERIFY(startSocial(server));
    ProtocolClient client(server.tcpPort());
    QVERIFY(client.connected());
    QJsonObject signedIn = client.signIn(socialAuth("501", "mira-key", 1)).value(0);
    const qint64 userId = signedIn.value("result").toObject().value("userId").toInteger();
    // The ids go out as 503, 502 and one that the script does not have. The rows come back sorted
    // by chips with the asker among them, 48200, 10000, 9000, and "nobody" yields no row.
    const QList<QJsonObject> messages = client.ask(call("updateSocialFriends", {"503", "502", "nobody"}, 2), 3);
    QCOMPARE(messages.size(), 3);
    QCOMPARE(messages[0], answer(2, QJsonObject{}));
    QCOMPARE(messages[1]["method"].toString(), QStringLiteral("setTop"));
    QCOMPARE(messages[2]["method"].toString(), QStringLiteral("setFriends"));
    const QJsonArray rows = messages[2]["params"].toArray();
    QStringList ranked;
    for (const QJsonValue& row : rows)
        ranked << QStringLiteral("%1 %2 %3 %4 %5")
                      .arg(row["place"].toInt())
                      .arg(row["name"].toString(), row["socialId"].toString())
                      .arg(row["money"].toInteger())
                      .arg(row["online"].toBool() ? QStringLiteral("online") : QStringLiteral("away"));
    QCOMPARE(ranked, (QStringList{"1 Oskar FB502 48200 away", "2 Mira FB501 10000 online", "3 Lena FB503 9000 away"}));
    QCOMPARE(rows[1].toObject().value("id").toInteger(), userId);
    QJsonArray top = rows;
    // setTop carries the same rows behind one leading number, the smallest 32-bit integer. It is
    // written as a subtraction because 2147483648 does not fit an int.
    top.prepend(-2147483647 - 1);
    QCOMPARE(messages[1]["params"].toArray(), top);
}

void TestServerSocial::aGuestsFriendsAreOnlyAnswered()
{
    LocalServerProcess server;
    QVERIFY(startSocial(server));
    ProtocolClient client(server.tcpPort());
    QVERIFY(client.connected());
    client.signIn(guestAuth(1));
    // Two messages are asked for and one comes: a guest gets the empty answer with no setTop or
    // setFriends behind it.
    QCOMPARE(client.ask(call("updateSocialFriends", {"502"}, 2), 2), QList<QJsonObject>{answer(2, QJsonObject{})});
}

QTEST_MAIN(TestServerSocial)
#include "tst_server_social.moc"
