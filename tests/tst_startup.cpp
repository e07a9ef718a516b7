// Each start-up scenario runs in a process of its own (see tests/CMakeLists.txt).
// ctest-separate: preloaderLastConnectsOnce textsLastConnectsOnce pushIdGoesIntoAuth pushErrorStillConnects storedLocaleLeftTheList

#include "FakeServer.h"
#include "GCMP.h"
#include "global/LocalStore.h"
#include "global/SGlobal.h"
#include "locals/SLocals.h"
#include "platform/AnimationDriver.h"
#include "platform/Clock.h"
#include "platform/LocalPushService.h"
#include "sockets/SSocketHTTP.h"
#include "tidewarden.h"

#include <QtTest>

namespace {
const QByteArray localeList = R"(<locals><locale id="en_US" xml="en_US.xml"/><locale id="ru_RU" xml="ru_RU.xml"/></locals>)";
const QString listPath = QStringLiteral("/tidewarden/assets/locale/locals.xml");
}

class TestStartUp : public QObject
{
    Q_OBJECT

private:
    FakeServer _server;

    tidewarden* profile() { return tidewarden::getInstance(); }

    void configure(const QString& pushMode = QStringLiteral("none"))
    {
        ProfileSettings settings = ProfileSettings::defaults();
        settings.staticURL = _server.httpBase();
        settings.host = QStringLiteral("127.0.0.1");
        settings.port = _server.tcpPort();
        settings.pushMode = pushMode;
        profile()->configure(settings);
        profile()->setDeviceLanguage(QStringLiteral("ru"));
    }

    void runPhases()
    {
        profile()->preinitialize();
        profile()->buildScreens();
        profile()->initialize();
        profile()->groupMain()->creationComplete();
        profile()->creationComplete();
    }

    bool waitForLobby() { return QTest::qWaitFor([] { return SGlobal::getInstance()->state() == SGlobal::LOBBY; }, 5000); }

    QJsonArray authParams()
    {
        if (!_server.waitForMethod(QStringLiteral("auth")))
            return {};
        return _server.receivedMessages(QStringLiteral("auth")).first().value("params").toArray();
    }

private slots:
    void initTestCase()
    {
        LocalStore::getInstance()->clearForTests();
        AnimationDriver::useManual();
        _server.serve(QStringLiteral("/tidewarden/assets/locale/en_US.xml"), "<texts><guest>Guest</guest></texts>");
        _server.serve(QStringLiteral("/tidewarden/assets/locale/ru_RU.xml"), "<texts><buttonOk>ОК</buttonOk></texts>");
    }

    void preloaderLastConnectsOnce()
    {
        _server.serve(listPath, localeList);
        configure();
        runPhases();
        QVERIFY(waitForLobby());
        QCOMPARE(SLocals::getInstance()->selectedId(), QStringLiteral("ru_RU"));
        QCOMPARE(LocalStore::getInstance()->value(QStringLiteral("localeId")).toString(), QStringLiteral("ru_RU"));
        QTest::qWait(100);
        QCOMPARE(_server.connectionCount(), 0);

        Clock::get()->advance(CustomPreloader::TWEEN_MS);
        QVERIFY(profile()->preloader()->done());
        QCOMPARE(profile()->preloader()->text(), QStringLiteral("100%"));
        QVERIFY(_server.waitForMethod(QStringLiteral("auth")));
        QCOMPARE(_server.receivedBytes(),
                 QByteArray(R"({"method":"auth","params":["AND","0.0.11","2016.02.16",""],"id":1})"));

        _server.answer(1, QJsonObject{{"userId", 1234567}, {"authToken", "t0k"}});
        QVERIFY(_server.waitForMethod(QStringLiteral("updateSocialFriends")));
        QStringList methods;
        for (const QJsonObject& message : _server.receivedMessages())
            methods << message.value("method").toString();
        QCOMPARE(methods, (QStringList{"auth", "updateSocialInfo", "setSubscribeMode", "changeLanguage", "updateSocialFriends"}));
        const QString guestName = SLocals::getInstance()->text(QStringLiteral("guest")) + QStringLiteral("4567");
        QCOMPARE(_server.receivedMessages(QStringLiteral("updateSocialInfo")).first().value("params").toArray(),
                 (QJsonArray{guestName, _server.httpBase() + QStringLiteral("/tidewarden/assets/pictures/guest_1.png"), 1}));
        QCOMPARE(_server.receivedMessages(QStringLiteral("changeLanguage")).first().value("params").toArray(), QJsonArray{"ru_RU"});
        QCOMPARE(_server.receivedMessages(QStringLiteral("updateSocialFriends")).first().value("params").toArray(), QJsonArray{});
        QCOMPARE(_server.connectionCount(), 1);
    }

    void textsLastConnectsOnce()
    {
        _server.serveSequence(listPath, {{500, QByteArray()}, {200, localeList}});
        configure();
        runPhases();
        QVERIFY(_server.waitForHttpRequests(1));
        Clock::get()->advance(CustomPreloader::TWEEN_MS);
        QVERIFY(profile()->preloader()->done());
        QTest::qWait(100);
        QCOMPARE(_server.connectionCount(), 0);
        QCOMPARE(SGlobal::getInstance()->state(), 0);

        Clock::get()->advance(SLocals::RETRY_MS);
        QVERIFY(waitForLobby());
        QVERIFY(_server.waitForMethod(QStringLiteral("auth")));
        QTest::qWait(100);
        QCOMPARE(_server.connectionCount(), 1);
        QCOMPARE(_server.receivedMessages(QStringLiteral("auth")).size(), 1);
    }

    void pushIdGoesIntoAuth()
    {
        _server.serve(listPath, localeList);
        configure(QStringLiteral("now:dev:42"));
        runPhases();
        QCOMPARE(GCMP::gcmDeviceID, QStringLiteral("dev:42"));
        QVERIFY(waitForLobby());
        Clock::get()->advance(CustomPreloader::TWEEN_MS);
        QCOMPARE(authParams(), (QJsonArray{"AND", "0.0.11", "2016.02.16", "", "MDdev:42"}));
    }

    void pushErrorStillConnects()
    {
        _server.serve(listPath, localeList);
        configure(QStringLiteral("error"));
        runPhases();
        Clock::get()->advance(1);
        QVERIFY(waitForLobby());
        Clock::get()->advance(CustomPreloader::TWEEN_MS);
        QCOMPARE(authParams(), (QJsonArray{"AND", "0.0.11", "2016.02.16", ""}));
        QVERIFY(GCMP::gcmDeviceID.isEmpty());
    }

    void storedLocaleLeftTheList()
    {
        LocalStore::getInstance()->setValue(QStringLiteral("localeId"), QStringLiteral("de_DE"));
        _server.serve(listPath, localeList);
        configure();
        runPhases();
        QVERIFY(waitForLobby());
        QCOMPARE(SLocals::getInstance()->selectedId(), QStringLiteral("en_US"));
        QCOMPARE(LocalStore::getInstance()->value(QStringLiteral("localeId")).toString(), QStringLiteral("en_US"));
        QCOMPARE(SLocals::getInstance()->text(QStringLiteral("guest")), QStringLiteral("Guest"));
    }
};

QTEST_MAIN(TestStartUp)
#include "tst_startup.moc"
