#include "FakeServer.h"
#include "global/SGlobal.h"
#include "sockets/SSocketHTTP.h"
#include "tournament/STournament.h"
#include "tidewarden.h"

#include <QtTest>

class TestProfile : public QObject
{
    Q_OBJECT

private slots:
    void guestPicturesByParity_data()
    {
        QTest::addColumn<qint64>("uid");
        QTest::addColumn<QString>("picture");
        QTest::newRow("odd") << qint64(7) << QStringLiteral("guest_1.png");
        QTest::newRow("even") << qint64(8) << QStringLiteral("guest_2.png");
        QTest::newRow("zero") << qint64(0) << QStringLiteral("guest_2.png");
        QTest::newRow("negative odd") << qint64(-3) << QStringLiteral("guest_1.png");
    }

    void guestPicturesByParity()
    {
        QFETCH(qint64, uid);
        QFETCH(QString, picture);
        const QString url = tidewarden::getInstance()->getPhotoUrl(uid);
        QCOMPARE(url, tidewarden::getInstance()->settings().staticURL + QStringLiteral("/tidewarden/assets/pictures/") + picture);
    }

    void enabledTops_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("friends top") << qint64(-2147483647LL - 1) << true;
        QTest::newRow("one") << qint64(1) << true;
        QTest::newRow("zero") << qint64(0) << false;
        QTest::newRow("minus four") << qint64(-4) << false;
        QTest::newRow("just above friends") << qint64(-2147483647LL) << false;
    }

    void enabledTops()
    {
        QFETCH(qint64, id);
        QFETCH(bool, enabled);
        QCOMPARE(tidewarden::getInstance()->isEnabledTopId(id), enabled);
    }

    void optionalMembersAreFoundByName()
    {
        tidewarden* profile = tidewarden::getInstance();
        QVERIFY(profile->hasMember(QStringLiteral("GCMSenderId")));
        QVERIFY(!profile->hasMember(QStringLiteral("showTraining")));
        QVERIFY(!profile->callMember(QStringLiteral("showTraining")).isValid());
        profile->setOptionalMember(QStringLiteral("showTraining"), [](const QVariantList&) { return QVariant(true); });
        QVERIFY(profile->hasMember(QStringLiteral("showTraining")));
        QCOMPARE(profile->callMember(QStringLiteral("showTraining")), QVariant(true));
        profile->removeOptionalMember(QStringLiteral("showTraining"));
        QVERIFY(!profile->hasMember(QStringLiteral("showTraining")));
    }

    void settingsComeFromTheCommandLine()
    {
        const ProfileSettings settings = ProfileSettings::fromArguments(
            {"tidewarden", "--host", "example.org", "--port", "0", "--http-url", "http://example.org/tw/vorn",
             "--static-url", "http://cdn.example.org/"});
        QCOMPARE(settings.host, QStringLiteral("example.org"));
        QCOMPARE(settings.port, 0);
        QCOMPARE(settings.httpURL, QStringLiteral("http://example.org/tw/vorn"));
        tidewarden::getInstance()->configure(settings);
        QCOMPARE(tidewarden::getInstance()->localsURL(), QStringLiteral("http://cdn.example.org/tidewarden/assets/locale/locals.xml"));
        QCOMPARE(ProfileSettings::defaults().port, 8180);
        QVERIFY(!ProfileSettings::defaults().socialAppId.isEmpty());
        tidewarden::getInstance()->configure(ProfileSettings::defaults());
    }

    void designAreaIsCentredOnTheScreen()
    {
        SGlobal* global = SGlobal::getInstance();
        global->setScreenSize(QSizeF(960, 540));
        QVERIFY(qAbs(global->scale() - 0.93376) < 1e-5);
        QVERIFY(qAbs(global->x() - 139.18) < 0.01);
        QVERIFY(qAbs(global->y() - 19.29) < 0.01);
    }

    void fullScreenWithoutAStageIsRefused()
    {
        SGlobal* global = SGlobal::getInstance();
        global->setScreenSize(QSizeF(1600, 900));
        QVERIFY(!global->goFullScreen());
        QVERIFY(!global->fullScreen());
        QCOMPARE(global->fullScreenSourceRect().height(), 803.0);
        QVERIFY(qAbs(global->fullScreenSourceRect().width() - 803.0 * 1600 / 900) < 1e-9);
    }

    void stateFollowsTheServer_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<int>("state");
        QTest::newRow("start game") << QByteArray(R"({"method":"startGame","params":[]})") << SGlobal::GAME;
        QTest::newRow("join table") << QByteArray(R"({"method":"joinTable","params":[]})") << SGlobal::GAME;
        QTest::newRow("start single game") << QByteArray(R"({"method":"startSingleGame","params":[]})") << SGlobal::GAME;
    }

    void stateFollowsTheServer()
    {
        QFETCH(QByteArray, message);
        QFETCH(int, state);
        SGlobal::getInstance()->setState(SGlobal::LOBBY);
        SSocketHTTP::getInstance()->handleMessage(QJsonDocument::fromJson(message).object());
        QCOMPARE(SGlobal::getInstance()->state(), state);
    }

    void tournamentFinishedReturnsAnEnteredPlayerToTheLobby_data()
    {
        QTest::addColumn<bool>("entered");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<int>("state");
        QTest::newRow("entered") << true << QStringLiteral("tournament finished") << SGlobal::LOBBY;
        QTest::newRow("not entered") << false << QStringLiteral("tournament finished") << SGlobal::GAME;
        QTest::newRow("other notice") << true << QStringLiteral("server restarts soon") << SGlobal::GAME;
    }

    void tournamentFinishedReturnsAnEnteredPlayerToTheLobby()
    {
        QFETCH(bool, entered);
        QFETCH(QString, notice);
        QFETCH(int, state);
        SGlobal::getInstance()->setState(SGlobal::GAME);
        STournament::getInstance()->setEntered(entered);
        SSocketHTTP::getInstance()->handleMessage(QJsonObject{{"method", "notification"}, {"params", QJsonArray{notice}}});
        QCOMPARE(SGlobal::getInstance()->state(), state);
    }

    void subscribeModeFollowsEveryAuthAnswer()
    {
        FakeServer server;
        SGlobal::getInstance()->setState(SGlobal::GAME);
        tidewarden::getInstance()->initialize();
        SSocketHTTP* socket = SSocketHTTP::getInstance();
        socket->connectAndAuth(QString(), QStringLiteral("127.0.0.1"), server.tcpPort());
        QVERIFY(server.waitForMethod(QStringLiteral("auth")));
        const int id = server.receivedMessages(QStringLiteral("auth")).first().value("id").toInt();
        server.answerError(id, 302, QStringLiteral("bad"));
        QVERIFY(server.waitForMethod(QStringLiteral("setSubscribeMode")));
        QCOMPARE(server.receivedMessages(QStringLiteral("setSubscribeMode")).first().value("params").toArray(), QJsonArray{1});
        QCOMPARE(SGlobal::getInstance()->state(), SGlobal::GAME);
    }
};

QTEST_MAIN(TestProfile)
#include "tst_profile.moc"
