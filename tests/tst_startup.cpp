// Each start-up scenario, each row of a table included, runs in a process of its own (see
// tests/CMakeLists.txt).
// ctest-separate: preloaderLastConnectsOnce textsLastConnectsOnce pushIdGoesIntoAuth pushErrorStillConnects storedLocaleLeftTheList progressScreenStaysUntilTheScreensAreReady:progressFirst progressScreenStaysUntilTheScreensAreReady:screensFirst progressScreenStaysUntilTheScreensAreReady:screensFirstPictureOnItsWay theWindowShowsTheProgressScreenFirst theProgressScreensDrawingsAreMadeAheadAtTheSizeShown laterBurstsFaultNoPagesIn storedLoginConnectsAsTheSocialPlayer storedLoginWithoutOneConnectsAsGuest:unsupported storedLoginWithoutOneConnectsAsGuest:cancelled storedLoginWithoutOneConnectsAsGuest:failed aGuestLogsInWithTheSocialNetwork refusedSocialKeyLogsInAgain

#include "FakeServer.h"
#include "GCMP.h"
#include "global/LocalStore.h"
#include "global/SGlobal.h"
#include "locals/SLocals.h"
#include "platform/AnimationDriver.h"
#include "platform/Clock.h"
#include "platform/LocalPushService.h"
#include "platform/LocalSocialSdk.h"
#include "ISoc.h"
#include "SocState.h"
#include "global/SSocials.h"
#include "lobby/SLobby.h"
#include "userinfo/UserInfoGorm.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/MovieClip.h"
#include "sockets/SSocketHTTP.h"
#include "TidewardenProfile.h"
#include "tidewarden.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>
#include <cstring>
#include <memory>
#include <sys/resource.h>
#include <vector>

namespace {
// The xml attributes name the files that initTestCase serves from the same folder. With the device
// language ru set in configure, a first start chooses ru_RU.
const QByteArray localeList = R"(<locals><locale id="en_US" xml="en_US.xml"/><locale id="ru_RU" xml="ru_RU.xml"/></locals>)";
// The scenarios serve this path themselves instead of leaving it to initTestCase, because
// textsLastConnectsOnce needs the first request for it to fail.
const QString listPath = QStringLiteral("/tidewarden/assets/locale/locals.xml");
}

// The scenarios share one course: store what an earlier run would have left, serve the locale
// list, configure, run the start-up, then compare what the server received. The connection waits
// for two things, the loaded texts and the completed progress screen, and several tests differ
// just in which comes last. The helpers up to the slots drive that course and read the server's
// record.
class TestStartUp : public QObject
{
    Q_OBJECT

private:
    // Serves the static files over HTTP and takes the game connection over TCP. configure() passes
    // both addresses on to the profile.
    FakeServer _server;

    tidewarden* profile() { return tidewarden::getInstance(); }

    // Counts the page faults of the calling thread that needed no disk access, so other threads do
    // not disturb the measurement. The number grows over the life of the thread; a caller compares
    // two readings.
    static long minorFaults()
    {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return usage.ru_minflt;
    }

    // Has to run before the start-up phases, which use these settings. The push modes used here
    // are none, error, and now: followed by the device id to deliver.
    void configure(const QString& pushMode = QStringLiteral("none"))
    {
        ProfileSettings settings = ProfileSettings::defaults();
        settings.staticURL = _server.httpBase();
        settings.host = QStringLiteral("127.0.0.1");
        settings.port = _server.tcpPort();
        settings.pushMode = pushMode;
        TidewardenProfile::getInstance()->configure(settings);
        TidewardenProfile::getInstance()->setDeviceLanguage(QStringLiteral("ru"));
    }

    // Up to the creation complete of the application, which ends the progress screen, unless told
    // to stop before it.
    void runPhases(bool applicationComplete = true)
    {
        // The progress screen shows from the first report, as when the window opens.
        profile()->preloader()->reportDownloadProgress(1, 1);
        // The calls keep the order of the application's own phases, with the main group complete
        // before the application. Leaving out the last one holds the start-up at a point where the
        // texts may be ready but the progress screen is not.
        profile()->preinitialize();
        profile()->buildScreens();
        profile()->initialize();
        profile()->groupMain()->creationComplete();
        if (applicationComplete)
            profile()->creationComplete();
    }

    // The connection step has run: it stores the endpoint it connects to.
    bool connectionStepRan() { return !SSocketHTTP::getInstance()->host().isEmpty(); }

    // qWaitFor keeps the event loop running while it waits, up to 5 s, so the HTTP answers with
    // the locale list and texts can arrive.
    bool waitForLobby() { return QTest::qWaitFor([] { return SGlobal::getInstance()->state() == SGlobal::LOBBY; }, 5000); }

    // Keeps the order of arrival and repeats, so that a test can compare a whole exchange and not
    // just look for single methods.
    QStringList methodsSent()
    {
        QStringList methods;
        for (const QJsonObject& message : _server.receivedMessages())
            methods << message.value("method").toString();
        return methods;
    }

    // The device's network knows "Mira" (social id 777) with two friends who play.
    static LocalSocialSdk::Script socialPlayer(bool openLogin = true)
    {
        // These values return in the expected messages: 777 as FB777 in auth and in the picture
        // address, tok-1 as the last auth parameter, 801 and 802 as the friends reported. The
        // invitable friend inv-a is not among those.
        LocalSocialSdk::Script script;
        script.supported = true;
        script.openLogin = openLogin;
        script.token = QStringLiteral("tok-1");
        script.profile = QJsonObject{{"id", "777"}, {"name", "Mira"}};
        script.appFriends = {QStringLiteral("801"), QStringLiteral("802")};
        script.invitableFriends = QStringLiteral(R"({"data":[{"id":"inv-a","name":"Anna"}]})");
        return script;
    }

    // The first four entries are those a guest sends; the social key, made of FB and the id, and
    // the token follow.
    static QJsonArray socialAuthParams()
    {
        return {"AND", "0.0.11", "2016.02.16", "", "FB777", "tok-1"};
    }

    void startAndPassTheProgressScreen()
    {
        // A QVERIFY that fails in here returns from this helper and not from the calling test,
        // which is marked as failed but goes on.
        runPhases();
        QVERIFY(waitForLobby());
        Clock::get()->advance(CustomPreloader::TWEEN_MS);
    }

    // One entry for each message in order of arrival, so first() is the oldest and last() the
    // newest.
    QList<QJsonArray> paramsSent(const QString& method)
    {
        QList<QJsonArray> sent;
        for (const QJsonObject& message : _server.receivedMessages(method))
            sent << message.value("params").toArray();
        return sent;
    }

    // An answer must carry the id of its request. last() needs a non-empty list, so callers wait
    // until the method has arrived.
    int lastId(const QString& method) { return _server.receivedMessages(method).last().value("id").toInt(); }

    // Null until the main group's views are built, which the window test relies on. It needs a
    // window, so start() has to come first.
    QQuickItem* mainGroupView() { return profile()->window()->findChild<QQuickItem*>(QStringLiteral("groupMain")); }

    // After a timeout the empty array makes the caller's comparison fail and show the difference;
    // first() on an empty list would not be allowed.
    QJsonArray authParams()
    {
        if (!_server.waitForMethod(QStringLiteral("auth")))
            return {};
        return _server.receivedMessages(QStringLiteral("auth")).first().value("params").toArray();
    }

    // Searches depth first in child order, tests an item before its children and returns the first
    // match, or null if there is none.
    static QQuickItem* progressArtUnder(QQuickItem* item)
    {
        if (item->inherits("MovieClip") && item->property("className").toString() == CustomPreloader::artClassName())
            return item;
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = progressArtUnder(child))
                return found;
        }
        return nullptr;
    }

    static QList<QQuickItem*> drawingsUnder(QQuickItem* item)
    {
        // A null item gives an empty list, so the result of progressArtUnder can be passed in
        // unchecked; the caller's count of drawings then fails instead.
        QList<QQuickItem*> drawings;
        if (!item)
            return drawings;
        // QQuickImage is the class behind the QML Image type. Its header is not part of Qt's
        // public interface, so the class is recognised by name.
        if (item->inherits("QQuickImage"))
            drawings << item;
        for (QQuickItem* child : item->childItems())
            drawings += drawingsUnder(child);
        return drawings;
    }

    // Writes each drawing as its source and pixel size, such as "a 40x20". Sorting makes two lists
    // comparable whatever the order in the item tree, and repeats are kept, so the numbers of
    // drawings have to agree too.
    static QStringList drawingRequests(const QList<QQuickItem*>& drawings)
    {
        QStringList requests;
        for (const QQuickItem* drawing : drawings) {
            const QSize size = drawing->property("sourceSize").toSize();
            requests << QStringLiteral("%1 %2x%3").arg(drawing->property("source").toString()).arg(size.width()).arg(size.height());
        }
        requests.sort();
        return requests;
    }

private slots:
    void initTestCase()
    {
        // The store outlasts a process and each scenario has its own, so what the previous one
        // stored has to go before the start-up reads it.
        LocalStore::getInstance()->clearForTests();
        AnimationDriver::useManual();
        // The English file has a guest text and the Russian one has none. Tests that expect a
        // guest name under ru_RU therefore ask SLocals for the text instead of writing it out.
        _server.serve(QStringLiteral("/tidewarden/assets/locale/en_US.xml"), "<texts><guest>Guest</guest></texts>");
        _server.serve(QStringLiteral("/tidewarden/assets/locale/ru_RU.xml"), "<texts><buttonOk>ОК</buttonOk></texts>");
    }

    // The texts are ready first and the progress screen completes last; textsLastConnectsOnce is
    // the opposite order. Either way there must be one connection.
    void preloaderLastConnectsOnce()
    {
        _server.serve(listPath, localeList);
        configure();
        runPhases(false);
        QVERIFY(waitForLobby());
        QCOMPARE(SLocals::getInstance()->selectedId(), QStringLiteral("ru_RU"));
        QCOMPARE(LocalStore::getInstance()->value(QStringLiteral("localeId")).toString(), QStringLiteral("ru_RU"));
        // Reaching the lobby state is not enough to connect while the application's creation is
        // still open.
        QVERIFY(!connectionStepRan());

        // The progress screen completes with the application's creation, its tween to 100 % or not.
        profile()->creationComplete();
        QVERIFY(profile()->preloader()->done());
        QVERIFY(connectionStepRan());
        // The clock has not been advanced, so the text jumps to the end instead of waiting for the
        // tween.
        QCOMPARE(profile()->preloader()->text(), QStringLiteral("100%"));
        QVERIFY(_server.waitForMethod(QStringLiteral("auth")));
        // Comparing the raw bytes also checks the key order and the spacing, and that nothing
        // follows auth before it is answered.
        QCOMPARE(_server.receivedBytes(),
                 QByteArray(R"({"method":"auth","params":["AND","0.0.11","2016.02.16",""],"id":1})"));

        // Id 1 is the one in the bytes above. The remaining messages go out after this answer, in
        // the order checked below.
        _server.answer(1, QJsonObject{{"userId", 1234567}, {"authToken", "t0k"}});
        QVERIFY(_server.waitForMethod(QStringLiteral("updateSocialFriends")));
        QCOMPARE(methodsSent(), (QStringList{"auth", "updateSocialInfo", "setSubscribeMode", "changeLanguage", "updateSocialFriends"}));
        // The name is the localised word for a guest and the last four digits of the user id:
        // 1234567 gives 4567.
        const QString guestName = SLocals::getInstance()->text(QStringLiteral("guest")) + QStringLiteral("4567");
        QCOMPARE(_server.receivedMessages(QStringLiteral("updateSocialInfo")).first().value("params").toArray(),
                 (QJsonArray{guestName, _server.httpBase() + QStringLiteral("/tidewarden/assets/pictures/guest_1.png"), 1}));
        QCOMPARE(_server.receivedMessages(QStringLiteral("changeLanguage")).first().value("params").toArray(), QJsonArray{"ru_RU"});
        QCOMPARE(_server.receivedMessages(QStringLiteral("updateSocialFriends")).first().value("params").toArray(), QJsonArray{});
        QCOMPARE(_server.connectionCount(), 1);
    }

    void textsLastConnectsOnce()
    {
        // The first request gets the error and the second the list, so the texts need a retry and
        // come after the progress screen.
        _server.serveSequence(listPath, {{500, QByteArray()}, {200, localeList}});
        configure();
        runPhases();
        QVERIFY(profile()->preloader()->done());
        // The refused list has been handled once the dictionary waits to ask again.
        const auto retryWaits = [] {
            const QList<Timer*> timers = SLocals::getInstance()->findChildren<Timer*>();
            return std::any_of(timers.begin(), timers.end(), [](const Timer* timer) { return timer->isActive(); });
        };
        QTRY_VERIFY(retryWaits());
        QVERIFY(!connectionStepRan());
        QCOMPARE(SGlobal::getInstance()->state(), 0);

        // The retry timer runs on the application's clock, so advancing it by the full interval
        // fires the timer without real waiting.
        Clock::get()->advance(SLocals::RETRY_MS);
        QVERIFY(waitForLobby());
        QVERIFY(connectionStepRan());
        QVERIFY(_server.waitForMethod(QStringLiteral("auth")));
        // Every request after the answer goes out on the one connection.
        _server.answer(_server.receivedMessages(QStringLiteral("auth")).first().value("id").toInt(),
                       QJsonObject{{"userId", 1234567}, {"authToken", "t0k"}});
        QVERIFY(_server.waitForMethod(QStringLiteral("updateSocialFriends")));
        QCOMPARE(_server.connectionCount(), 1);
        QCOMPARE(_server.receivedMessages(QStringLiteral("auth")).size(), 1);
    }

    void pushIdGoesIntoAuth()
    {
        _server.serve(listPath, localeList);
        // The device id is what follows now:, its own colon included. So now:dev:42 delivers
        // dev:42, and auth carries it with MD in front as a fifth parameter.
        configure(QStringLiteral("now:dev:42"));
        runPhases();
        QCOMPARE(GCMP::gcmDeviceID, QStringLiteral("dev:42"));
        QVERIFY(waitForLobby());
        QCOMPARE(authParams(), (QJsonArray{"AND", "0.0.11", "2016.02.16", "", "MDdev:42"}));
    }

    void pushErrorStillConnects()
    {
        _server.serve(listPath, localeList);
        configure(QStringLiteral("error"));
        runPhases();
        Clock::get()->advance(1);
        QVERIFY(waitForLobby());
        // A failed registration leaves the push id empty, and auth then has four parameters, not a
        // fifth one that holds just the prefix.
        QCOMPARE(authParams(), (QJsonArray{"AND", "0.0.11", "2016.02.16", ""}));
        QVERIFY(GCMP::gcmDeviceID.isEmpty());
    }

    void storedLocaleLeftTheList()
    {
        // This locale is not in the served list, and it has to be stored before the start-up reads
        // it. The fallback is en_US although the device language is ru, and it replaces the stored
        // choice.
        LocalStore::getInstance()->setValue(QStringLiteral("localeId"), QStringLiteral("de_DE"));
        _server.serve(listPath, localeList);
        configure();
        runPhases();
        QVERIFY(waitForLobby());
        QCOMPARE(SLocals::getInstance()->selectedId(), QStringLiteral("en_US"));
        QCOMPARE(LocalStore::getInstance()->value(QStringLiteral("localeId")).toString(), QStringLiteral("en_US"));
        QCOMPARE(SLocals::getInstance()->text(QStringLiteral("guest")), QStringLiteral("Guest"));
    }

    // The progress screen goes once it has completed and the screens under it are built with
    // every picture drawn, whichever comes last; completing alone still opens the connection.
    void progressScreenStaysUntilTheScreensAreReady_data()
    {
        QTest::addColumn<bool>("screensFirst");
        QTest::addColumn<bool>("pictureOnItsWay");
        // The row names also stand in the ctest-separate list at the top, so renaming a row means
        // changing it there as well.
        QTest::newRow("progressFirst") << false << false;
        QTest::newRow("screensFirst") << true << false;
        QTest::newRow("screensFirstPictureOnItsWay") << true << true;
    }

    void progressScreenStaysUntilTheScreensAreReady()
    {
        QFETCH(bool, screensFirst);
        QFETCH(bool, pictureOnItsWay);
        _server.serve(listPath, localeList);
        configure();
        // With the screens first, the application's creation is left open, and the test completes
        // it itself further down.
        runPhases(!screensFirst);
        CustomPreloader* preloader = profile()->preloader();
        QVERIFY(preloader->shown());
        // The spies are made after the phases, so their counts cover just what the rest of the
        // test causes.
        QSignalSpy shown(preloader, &CustomPreloader::shownChanged);
        QSignalSpy ready(profile(), &tidewarden::screensReadyChanged);
        ArtLibrary* library = ArtLibrary::getInstance();
        // In asynchronous mode a clip's pictures load in the background. Creating one now gives
        // the start-up a picture that is still on its way when the screens are reported as built.
        library->setAsynchronous(pictureOnItsWay);
        std::unique_ptr<MovieClip> picture(library->create(QStringLiteral("MCLobbyBgTW")));
        QCOMPARE(picture->picturesLoading(), pictureOnItsWay);
        // The progress screen has completed but the screens are not built: the connection opens
        // all the same, while the progress screen stays in view.
        if (!screensFirst) {
            QVERIFY(preloader->done());
            QVERIFY(waitForLobby());
            QVERIFY(_server.waitForMethod(QStringLiteral("auth")));
            QVERIFY(preloader->shown());
        }
        // This ends the background loading mode. The screens count as ready at once if no picture
        // is loading, otherwise as soon as the last one has arrived.
        profile()->screensBuilt();
        QVERIFY(!library->asynchronous());
        QCOMPARE(profile()->screensReady(), !pictureOnItsWay);
        QTRY_VERIFY(profile()->screensReady());
        QVERIFY(!picture->picturesLoading());
        QCOMPARE(ready.count(), 1);
        // In the row progressFirst both conditions are now met and the screen has gone. In the
        // other two it still waits for the application to complete.
        QCOMPARE(preloader->shown(), screensFirst);
        if (screensFirst) {
            QVERIFY(waitForLobby());
            QVERIFY(!preloader->done());
            profile()->creationComplete();
            QVERIFY(preloader->done());
        }
        QVERIFY(!preloader->shown());
        // One change in either order: the progress screen goes once and does not come back.
        QCOMPARE(shown.count(), 1);
        QVERIFY(_server.waitForMethod(QStringLiteral("auth")));
        QCOMPARE(_server.connectionCount(), 1);
    }

    // The first frame holds the progress screen alone: the main group's views are built after
    // it, and the start-up goes on as without a window.
    void theWindowShowsTheProgressScreenFirst()
    {
        // The software renderer works without a graphics card. It has to be chosen before the
        // first window is created.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        _server.serve(listPath, localeList);
        configure();
        profile()->start();
        QVERIFY(profile()->window());
        // Two different things are told apart here: the preloader's shown() is already true, while
        // progressScreenShown() waits until the screen has really appeared in the window.
        QVERIFY(!profile()->progressScreenShown());
        QVERIFY(!mainGroupView());
        QVERIFY(profile()->preloader()->shown());
        QVERIFY(ArtLibrary::getInstance()->asynchronous());

        // The flags begin with the values that fail the checks below, so a signal that does not
        // come cannot pass as success.
        bool builtBeforeTheProgressScreen = true;
        bool drawingsOnTheirWay = true;
        bool builtBeforeTheConnection = false;
        // Context of both connections. It is declared after the flags and so destroyed before
        // them, which ends the connections while the captured references are still valid.
        QObject watcher;
        // The boards under the progress screen must hear the sign-in that may restore a game.
        connect(&_server, &FakeServer::clientConnected, &watcher, [&] { builtBeforeTheConnection = mainGroupView() != nullptr; });
        connect(profile(), &tidewarden::progressScreenShownChanged, &watcher, [&] {
            builtBeforeTheProgressScreen = mainGroupView() != nullptr;
            drawingsOnTheirWay = ArtLibrary::getInstance()->picturesLoading();
        });
        QTRY_VERIFY(profile()->progressScreenShown());
        QVERIFY(!builtBeforeTheProgressScreen);
        QVERIFY(!drawingsOnTheirWay);
        // The progress screen completed with the application's creation; it goes as soon as the
        // screens under it are ready.
        QVERIFY(profile()->preloader()->done());
        QTRY_VERIFY(profile()->screensReady());
        QVERIFY(mainGroupView());
        QVERIFY(!ArtLibrary::getInstance()->asynchronous());
        QVERIFY(!ArtLibrary::getInstance()->picturesLoading());
        QVERIFY(!profile()->preloader()->shown());
        QVERIFY(mainGroupView()->isVisible());

        QVERIFY(waitForLobby());
        QVERIFY(_server.waitForMethod(QStringLiteral("auth")));
        // Checked from the flag taken when the client connected; looking for the view now would
        // prove nothing, as it exists by this time.
        QVERIFY(builtBeforeTheConnection);
        _server.answer(1, QJsonObject{{"userId", 1234567}, {"authToken", "t0k"}});
        QVERIFY(_server.waitForMethod(QStringLiteral("updateSocialFriends")));
        QCOMPARE(methodsSent(), (QStringList{"auth", "updateSocialInfo", "setSubscribeMode", "changeLanguage", "updateSocialFriends"}));
    }

    // The art on show asks for the very drawings that the art made before the window has on their
    // way, each at its size on the window; the early art goes once they are on screen.
    void theProgressScreensDrawingsAreMadeAheadAtTheSizeShown()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        _server.serve(listPath, localeList);
        configure();
        profile()->start();
        CustomPreloader* preloader = profile()->preloader();
        // A QPointer becomes null when its object is deleted, which is how the last check sees
        // that the early art has gone.
        QPointer<MovieClip> prepared = preloader->preparedArt();
        QVERIFY(prepared);
        // The early art is hidden, belongs to no window and stands still; it exists to get its
        // drawings under way.
        QVERIFY(!prepared->isVisible());
        QVERIFY(!prepared->window());
        QVERIFY(!prepared->isPlaying());
        const QList<QQuickItem*> shown = drawingsUnder(progressArtUnder(profile()->window()->contentItem()));
        QCOMPARE(shown.size(), 3);
        // The same source at the same size is the same request, so the art on show can use the
        // drawings already being made instead of ordering others.
        QCOMPARE(drawingRequests(shown), drawingRequests(drawingsUnder(prepared)));
        for (const QQuickItem* drawing : shown) {
            // Mapping to the scene includes the scaling of the parents, so this is the size seen
            // on the window. Rounding to whole pixels may make a difference of up to 1.
            const QSizeF onWindow = drawing->mapRectToScene(QRectF(0, 0, drawing->width(), drawing->height())).size();
            const QSize pixels = drawing->property("sourceSize").toSize();
            QVERIFY2(qAbs(pixels.width() - onWindow.width()) <= 1 && qAbs(pixels.height() - onWindow.height()) <= 1,
                     qPrintable(QStringLiteral("%1x%2 for %3x%4").arg(pixels.width()).arg(pixels.height()).arg(onWindow.width()).arg(onWindow.height())));
        }
        QTRY_VERIFY(profile()->progressScreenShown());
        QVERIFY(!prepared);
    }

    // With a login stored, the social login comes first and no guest connection is opened: the
    // connection authenticates as the social player, and the friends who play follow each refresh.
    void storedLoginConnectsAsTheSocialPlayer()
    {
        // Marks a login made in an earlier run. It has to be stored before the start-up, which
        // decides by it whether the social login comes first.
        LocalStore::getInstance()->setValue(QStringLiteral("didLogin"), true);
        _server.serve(listPath, localeList);
        configure();
        LocalSocialSdk::getInstance()->setScript(socialPlayer());
        startAndPassTheProgressScreen();
        QVERIFY(_server.waitForMethod(QStringLiteral("auth")));
        // Comparing the whole list also shows that no guest auth went out before the social one.
        QCOMPARE(paramsSent("auth"), QList<QJsonArray>{socialAuthParams()});
        // The user id comes with the answer to auth, so it is still 0 here.
        QCOMPARE(SLobby::getInstance()->userInfo()->uid(), 0.0);
        _server.answer(lastId("auth"), QJsonObject{{"userId", 1234567}, {"authToken", "t0k"}});
        QVERIFY(_server.waitForMethod(QStringLiteral("updateSocialFriends")));
        // The login closed a connection that was not open yet: the close diagnostics go to the log.
        QStringList methods = methodsSent();
        QCOMPARE(methods.removeAll(QStringLiteral("log")), 1);
        QCOMPARE(methods, (QStringList{"auth", "updateSocialInfo", "setSubscribeMode", "changeLanguage", "updateSocialFriends"}));
        QCOMPARE(paramsSent("updateSocialInfo").first(),
                 (QJsonArray{"Mira", LocalSocialSdk::getInstance()->pictureHost() + "/777/picture?type=square", 1}));
        QCOMPARE(paramsSent("updateSocialFriends").first(), (QJsonArray{"801", "802"}));
        QCOMPARE(_server.connectionCount(), 1);

        // The new list must replace the old one: after the refresh 803 is sent alone and not added
        // to 801 and 802.
        LocalSocialSdk::Script fewer = socialPlayer();
        fewer.appFriends = {QStringLiteral("803")};
        LocalSocialSdk::getInstance()->setScript(fewer);
        QVERIFY(SSocials::getInstance()->updateFriends());
        QTRY_COMPARE(paramsSent("updateSocialFriends").size(), 2);
        QCOMPARE(paramsSent("updateSocialFriends").last(), QJsonArray{"803"});
    }

    // A stored login that ends without one still plays: as a guest (or by device).
    void storedLoginWithoutOneConnectsAsGuest_data()
    {
        QTest::addColumn<bool>("supported");
        QTest::addColumn<int>("login");
        // The outcome passes through the table as an int and is cast back in the test. This row
        // keeps Succeed, so that the lack of support is the one thing that prevents the login.
        QTest::newRow("unsupported") << false << int(LocalSocialSdk::Outcome::Succeed);
        QTest::newRow("cancelled") << true << int(LocalSocialSdk::Outcome::Cancel);
        QTest::newRow("failed") << true << int(LocalSocialSdk::Outcome::Fail);
    }

    void storedLoginWithoutOneConnectsAsGuest()
    {
        QFETCH(bool, supported);
        QFETCH(int, login);
        LocalStore::getInstance()->setValue(QStringLiteral("didLogin"), true);
        _server.serve(listPath, localeList);
        configure();
        // No login is open already, so the outcome set below decides how the attempt ends.
        LocalSocialSdk::Script script = socialPlayer(false);
        script.supported = supported;
        script.login = LocalSocialSdk::Outcome(login);
        LocalSocialSdk::getInstance()->setScript(script);
        startAndPassTheProgressScreen();
        QCOMPARE(authParams(), (QJsonArray{"AND", "0.0.11", "2016.02.16", ""}));
        QCOMPARE(SSocials::getInstance()->state() < SocState::LOGGED, true);
        // The stored flag survives the failed attempt, so the next run begins with the social
        // login again.
        QVERIFY(LocalStore::getInstance()->flag(QStringLiteral("didLogin")));
        _server.answer(lastId("auth"), QJsonObject{{"userId", 1234567}, {"authToken", "t0k"}});
        QVERIFY(_server.waitForMethod(QStringLiteral("updateSocialFriends")));
        QCOMPARE(paramsSent("updateSocialFriends").first(), QJsonArray{});
        // The attempt that failed has not opened a connection of its own.
        QCOMPARE(_server.connectionCount(), 1);
    }

    // The lobby's login button: the guest connection ends, its token is forgotten, the login is
    // stored, and the player signs in again as the social player.
    void aGuestLogsInWithTheSocialNetwork()
    {
        _server.serve(listPath, localeList);
        configure();
        LocalSocialSdk::getInstance()->setScript(socialPlayer(false));
        startAndPassTheProgressScreen();
        QVERIFY(_server.waitForMethod(QStringLiteral("auth")));
        _server.answer(lastId("auth"), QJsonObject{{"userId", 1234567}, {"authToken", "guest-token"}});
        QVERIFY(_server.waitForMethod(QStringLiteral("updateSocialFriends")));
        QVERIFY(!LocalStore::getInstance()->flag(QStringLiteral("didLogin")));

        profile()->groupMain()->loginFB();
        // The state changes within the call, while the login itself ends later in the event loop;
        // the checks that follow therefore wait with QTRY_COMPARE.
        QCOMPARE(SSocials::getInstance()->state(), int(SocState::LOGGININ));
        QTRY_COMPARE(_server.connectionCount(), 2);
        QVERIFY(LocalStore::getInstance()->flag(QStringLiteral("didLogin")));
        QTRY_COMPARE(_server.receivedMessages(QStringLiteral("auth")).size(), 2);
        QCOMPARE(paramsSent("auth").last(), socialAuthParams());
        // The token from the guest's answer has been dropped. The second auth is still unanswered,
        // so no new one has taken its place.
        QCOMPARE(SSocketHTTP::getInstance()->token(), QString());
    }

    // The server refuses the social key: the player logs in with the network again and the
    // connection signs in with the new login.
    void refusedSocialKeyLogsInAgain()
    {
        LocalStore::getInstance()->setValue(QStringLiteral("didLogin"), true);
        _server.serve(listPath, localeList);
        configure();
        LocalSocialSdk::getInstance()->setScript(socialPlayer());
        startAndPassTheProgressScreen();
        QVERIFY(_server.waitForMethod(QStringLiteral("auth")));
        // Start-up may have asked for the profile already, so the test counts from here and
        // expects one request more.
        const int profilesBefore = int(LocalSocialSdk::getInstance()->requests("profile").size());
        _server.answerError(lastId("auth"), 300, QStringLiteral("Wrong social key"));
        QTRY_COMPARE(_server.receivedMessages(QStringLiteral("auth")).size(), 2);
        QCOMPARE(LocalSocialSdk::getInstance()->requests("profile").size(), profilesBefore + 1);
        QCOMPARE(paramsSent("auth").last(), socialAuthParams());
        QCOMPARE(_server.connectionCount(), 2);
        // changeLanguage follows an accepted auth. Its absence shows that the refused sign-in was
        // not treated as one.
        QVERIFY(!methodsSent().contains(QStringLiteral("changeLanguage")));
    }

    // A burst of messages allocates a few hundred kilobytes and frees them at once; the next burst
    // finds them in the heap instead of faulting new pages in.
    void laterBurstsFaultNoPagesIn()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the address sanitizer's allocator replaces the C library's heap, whose policy this checks");
#elif defined(__GLIBC__)
        // Fetched for its effect on the process, before the first burst; the returned object is
        // not used.
        profile();
        // 400 pieces of 1000 bytes live at the same time, about 400 kB, and are all freed when the
        // vector goes out of scope.
        const auto burst = [] {
            std::vector<std::unique_ptr<char[]>> pieces;
            for (int i = 0; i < 400; ++i) {
                pieces.emplace_back(new char[1000]);
                // Memory that is merely allocated need not be backed by pages yet. Writing to it
                // is what makes the page faults happen and the count meaningful.
                std::memset(pieces.back().get(), i, 1000);
            }
        };
        // The first burst may grow the heap and is left out of the count. By default glibc gives
        // free memory at the top of the heap back to the system above a threshold of 128 kB. With
        // 4 kB pages, each later burst could then cost about 100 faults, where the test demands
        // none.
        burst();
        const long before = minorFaults();
        for (int i = 0; i < 3; ++i)
            burst();
        QCOMPARE(minorFaults() - before, 0L);
#else
        QSKIP("the heap policy is for the GNU C library");
#endif
    }
};

QTEST_MAIN(TestStartUp)
#include "tst_startup.moc"
