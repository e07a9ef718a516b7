/*
 * Brings the client up against the fake server and signs it in, one checked step after another.
 * startClient() comes first, then either signIn() or signInOnSteppedClock(), which share the wait
 * for the lobby and the answer to "auth". A failed QVERIFY leaves only the function it stands in,
 * so callers ask currentTestFailed() before going on to a step that relies on the last one.
 */
#include "ScreenClient.h"
#include "TimeScale.h"

#include "FakeServer.h"
#include "CustomPreloader.h"
#include "ProfileSettings.h"
#include "TidewardenProfile.h"
#include "components/popups/PopUpLayer.h"
#include "global/LocalStore.h"
#include "global/SGlobal.h"
#include "platform/AnimationDriver.h"
#include "platform/Clock.h"
#include "sockets/SSocketHTTP.h"
#include "tidewarden.h"

#include <QGuiApplication>
#include <QJsonObject>
#include <QQuickWindow>
#include <QtTest>

QString screenLanguage()
{
    const QString language = qEnvironmentVariable("TW_SCREENSHOTS_LANGUAGE");
    return language.isEmpty() ? QStringLiteral("en") : language;
}

void useTheDisplaysRenderer()
{
    // Qt takes the graphics API only before the first Quick window is made, so startClient() calls
    // this ahead of the client's start.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

void startSignedInClient(FakeServer& server, const QSize& window, double userId)
{
    startClient(server, window);
    if (!QTest::currentTestFailed())
        signIn(server, userId);
}

void startClient(FakeServer& server, const QSize& window)
{
    useTheDisplaysRenderer();
    LocalStore::getInstance()->clearForTests();
    AnimationDriver::useManual();
    QVERIFY(server.serveContentLocales());
    // The defaults are kept except for what ties the client to this server and window; the profile
    // is configured before start(), which runs with these settings.
    ProfileSettings settings = ProfileSettings::defaults();
    settings.staticURL = server.httpBase();
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = server.tcpPort();
    settings.pushMode = QStringLiteral("none");
    settings.windowWidth = window.width();
    settings.windowHeight = window.height();
    TidewardenProfile::getInstance()->configure(settings);
    TidewardenProfile::getInstance()->setDeviceLanguage(screenLanguage());
    tidewarden::getInstance()->start();
    QVERIFY(tidewarden::getInstance()->window());
    QVERIFY(PopUpLayer::current());
}

namespace {
void waitForLobby()
{
    QVERIFY(QTest::qWaitFor([] { return SGlobal::getInstance()->state() == SGlobal::LOBBY; }, TimeScale::ms(5000)));
}

void answerSignIn(FakeServer& server, double userId)
{
    QVERIFY(server.waitForMethod(QStringLiteral("auth")));
    // The answer must carry the id of the request it belongs to. The wait above comes first
    // because first() may not be called on an empty list.
    server.answer(server.receivedMessages(QStringLiteral("auth")).first().value("id").toInt(),
                  QJsonObject{{"userId", userId}, {"authToken", "t0k"}});
    QVERIFY(QTest::qWaitFor([] { return SSocketHTTP::getInstance()->connectedAndAuth(); }, TimeScale::ms(3000)));
}
}

void signInOnSteppedClock(FakeServer& server, double userId)
{
    waitForLobby();
    if (QTest::currentTestFailed())
        return;
    // Real waiting does not move a stepped clock, so the tween's whole length is added by hand.
    Clock::get()->advance(CustomPreloader::TWEEN_MS);
    answerSignIn(server, userId);
}

void signIn(FakeServer& server, double userId)
{
    waitForLobby();
    if (QTest::currentTestFailed())
        return;
    answerSignIn(server, userId);
    if (QTest::currentTestFailed())
        return;
    // The screens are built a part in each frame, and the progress screen leaves after them.
    QVERIFY(QTest::qWaitFor([] { return !tidewarden::getInstance()->preloader()->shown(); }, TimeScale::ms(10000)));
}
