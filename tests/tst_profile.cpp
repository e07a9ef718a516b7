/*
 * Checks the profile and the global state of the application: pictures, tops, hooks, start-up
 * settings, scaling of the design area, and how server messages move the player between lobby and
 * game. Most tests act directly on singletons or hand a message straight to the socket's handler;
 * the last one runs a real exchange with a fake server. Because the singletons keep their state,
 * tests set the state they start from, and the order of the hook rows matters.
 */
#include "FakeServer.h"
#include "global/SGlobal.h"
#include "sockets/SSocketHTTP.h"
#include "TidewardenProfile.h"
#include "platform/art/MovieClip.h"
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
        // In C++ -3 % 2 is -1, so parity has to be tested against 0; a comparison with 1 would
        // give this guest the even picture.
        QTest::newRow("negative odd") << qint64(-3) << QStringLiteral("guest_1.png");
    }

    void guestPicturesByParity()
    {
        QFETCH(qint64, uid);
        QFETCH(QString, picture);
        const QString url = TidewardenProfile::getInstance()->getPhotoUrl(uid);
        QCOMPARE(url, TidewardenProfile::getInstance()->settings().staticURL + QStringLiteral("/tidewarden/assets/pictures/") + picture);
    }

    void enabledTops_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<bool>("enabled");
        // The value is -2147483648, the lowest 32-bit integer. It is the one negative id accepted
        // here: its neighbour -2147483647 and -4 are both refused.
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
        QCOMPARE(TidewardenProfile::getInstance()->isEnabledTopId(id), enabled);
    }

    void thisProfileHasItsOwnPurchaseAndLobbyPictures_data()
    {
        QTest::addColumn<bool>("buy");
        QTest::addColumn<bool>("pictures");
        QTest::addColumn<bool>("others");
        // Has to run before the application object exists. Once created, that object stays and its
        // hooks remain set, so with the rows swapped this one would find them present.
        QTest::newRow("the profile alone") << false << true << false;
        QTest::newRow("with the application") << true << true << false;
    }

    // The application object gives the profile its commerce (the purchase, the web payment's
    // description, the adverts), the chips tab's crew, the lottery with its banner and toast rules,
    // the cross-promotion and the sliding tops panel; the lobby pictures are the profile's own; no other hook is in this
    // game.
    void thisProfileHasItsOwnPurchaseAndLobbyPictures()
    {
        QFETCH(bool, buy);
        QFETCH(bool, pictures);
        QFETCH(bool, others);
        // Creating the application object is what installs the hooks; the call is made for that
        // effect alone.
        if (buy)
            tidewarden::getInstance();
        ProfileHooks& hooks = TidewardenProfile::getInstance()->hooks();
        QCOMPARE(hooks.buy.present(), buy);
        QCOMPARE(hooks.getPaymentInfo.present(), buy);
        QCOMPARE(hooks.showCrossPromo.present(), buy);
        QCOMPARE(hooks.groupGirls.present(), buy);
        QCOMPARE(hooks.showLottery.present(), buy);
        QCOMPARE(hooks.closePopUpsWhenClickOnSmallPopUp.present(), buy);
        QCOMPARE(hooks.isRequiredBanner.present(), buy);
        QCOMPARE(hooks.showGroupCrossPromo.present(), buy);
        QCOMPARE(hooks.showTops.present(), buy);
        QCOMPARE(hooks.hideTops.present(), buy);
        // The picture hooks are expected in both rows, so they may not depend on the application
        // object.
        for (const ProfileHook<MovieClip*()>* picture : {&hooks.lobbyBg, &hooks.mcLogo, &hooks.mcMenuBg})
            QCOMPARE(picture->present(), pictures);
        for (const ProfileHook<void()>* entry : {&hooks.showSingleGame, &hooks.showSpecialOffers, &hooks.showTraining,
                                                  &hooks.restoreStoredPopUp})
            QCOMPARE(entry->present(), others);
        QCOMPARE(hooks.popUpBeforeGameResult.present() || hooks.quillan.present() || hooks.popUpWhenLotteryWin.present(),
                 others);
    }

    // Calling an empty hook is allowed and gives the default value of its return type: false for
    // bool, nullptr for a pointer. Callers that need to tell this from a real answer must ask
    // present().
    void anAbsentHookGivesTheEmptyAnswer()
    {
        // A separate local hook: setting and clearing it does not touch the profile's hook of the
        // same name.
        ProfileHook<bool(int)> hook{"isRequiredBanner"};
        QVERIFY(!hook);
        QCOMPARE(hook(3), false);
        QCOMPARE(TidewardenProfile::getInstance()->hooks().quillan(), nullptr);
        hook.set([](int type) { return type == 3; });
        QVERIFY(hook);
        QCOMPARE(hook(3), true);
        QCOMPARE(hook(4), false);
        hook.clear();
        QVERIFY(!hook.present());
    }

    void theLobbyMenuEntriesAreFoundByName()
    {
        ProfileHooks& hooks = TidewardenProfile::getInstance()->hooks();
        QStringList names;
        for (const ProfileHook<void()>* entry : hooks.menuEntries())
            names << QString::fromLatin1(entry->name());
        QCOMPARE(names, (QStringList{"showSingleGame", "showSpecialOffers", "showLottery", "showTraining"}));
        // The result points to the hook inside the profile, not to a copy, so it reflects a
        // handler that is set later.
        QCOMPARE(hooks.menuEntry(u"showLottery"), &hooks.showLottery);
        // A hook that exists but is no menu entry is not found either, so a menu name cannot reach
        // the purchase.
        QCOMPARE(hooks.menuEntry(u"buy"), nullptr);
    }

    void settingsComeFromTheCommandLine()
    {
        // The first item stands for the program name, as in argv. A port of 0 must be kept as
        // given and not be replaced by the default 8180.
        const ProfileSettings settings = ProfileSettings::fromArguments(
            {"tidewarden", "--host", "example.org", "--port", "0", "--http-url", "http://example.org/tw/vorn",
             "--static-url", "http://cdn.example.org/"});
        QCOMPARE(settings.host, QStringLiteral("example.org"));
        QCOMPARE(settings.port, 0);
        QCOMPARE(settings.httpURL, QStringLiteral("http://example.org/tw/vorn"));
        TidewardenProfile::getInstance()->configure(settings);
        // The static address was given with a slash at its end, yet the result has a single slash
        // before the path.
        QCOMPARE(TidewardenProfile::getInstance()->localsURL(), QStringLiteral("http://cdn.example.org/tidewarden/assets/locale/locals.xml"));
        QCOMPARE(ProfileSettings::defaults().port, 8180);
        QVERIFY(!ProfileSettings::defaults().socialAppId.isEmpty());
        // The profile is shared, so the defaults go back in for the tests that follow.
        TidewardenProfile::getInstance()->configure(ProfileSettings::defaults());
    }

    void designAreaIsCentredOnTheScreen()
    {
        SGlobal* global = SGlobal::getInstance();
        global->setScreenSize(QSizeF(960, 540));
        // The height decides here: 540 * 13 / 14 = 501.43, divided by the design height of 537
        // gives 0.93376. The width is then 730 * 0.93376 = 681.64, which leaves (960 - 681.64) / 2
        // = 139.18 on the left and (540 - 501.43) / 2 = 19.29 on top.
        QVERIFY(qAbs(global->scale() - 0.93376) < 1e-5);
        QVERIFY(qAbs(global->x() - 139.18) < 0.01);
        QVERIFY(qAbs(global->y() - 19.29) < 0.01);
    }

    // The window after leaving full screen or a wall post, a phone upright, a wide one: the design
    // area is always whole on screen and centred both ways.
    void designAreaFitsEveryWindowWhole_data()
    {
        QTest::addColumn<QSizeF>("window");
        // Width is the limit here: 730 / 730 gives scale 1, and the 537 units of height leave 96.5
        // above and below. In the wide window height is the limit instead.
        QTest::newRow("normal screen") << QSizeF(730, 730);
        QTest::newRow("upright") << QSizeF(540, 960);
        QTest::newRow("wide") << QSizeF(1600, 500);
        QTest::newRow("the design area") << QSizeF(730, 537);
    }

    void designAreaFitsEveryWindowWhole()
    {
        QFETCH(QSizeF, window);
        SGlobal* global = SGlobal::getInstance();
        global->setScreenSize(window);
        const double width = SGlobal::DESIGN_WIDTH * global->scale();
        const double height = SGlobal::DESIGN_HEIGHT * global->scale();
        QVERIFY(global->scale() > 0);
        // The small tolerance absorbs rounding in the floating-point scale.
        QVERIFY(width <= window.width() + 1e-9);
        QVERIFY(height <= window.height() + 1e-9);
        QVERIFY(qAbs(global->x() - (window.width() - width) / 2) < 1e-9);
        QVERIFY(qAbs(global->y() - (window.height() - height) / 2) < 1e-9);
        // One side fills what the other leaves.
        QVERIFY(qAbs(width - window.width()) < 1e-9 || height >= window.height() * 13 / 14 - 1e-9);
    }

    // With no stage the request returns false and the flag stays off, but the source rectangle can
    // still be read: a fixed height of 803 and a width in the screen's proportions, 803 * 1600 /
    // 900 = 1427.56.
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
        QTest::newRow("start game") << QByteArray(R"({"method":"startGame","params":[]})") << int(SGlobal::GAME);
        QTest::newRow("join table") << QByteArray(R"({"method":"joinTable","params":[]})") << int(SGlobal::GAME);
        QTest::newRow("start single game") << QByteArray(R"({"method":"startSingleGame","params":[]})") << int(SGlobal::GAME);
    }

    void stateFollowsTheServer()
    {
        QFETCH(QByteArray, message);
        QFETCH(int, state);
        // Starts from the lobby, as a GAME state left by the row before would make the check pass
        // without any change.
        SGlobal::getInstance()->setState(SGlobal::LOBBY);
        SSocketHTTP::getInstance()->handleMessage(QJsonDocument::fromJson(message).object());
        QCOMPARE(SGlobal::getInstance()->state(), state);
    }

    // Both conditions are needed for the return to the lobby: the player has entered and the
    // notice is the one about the end of the tournament. Two rows break one condition each and
    // must stay in the game.
    void tournamentFinishedReturnsAnEnteredPlayerToTheLobby_data()
    {
        QTest::addColumn<bool>("entered");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<int>("state");
        QTest::newRow("entered") << true << QStringLiteral("tournament finished") << int(SGlobal::LOBBY);
        QTest::newRow("not entered") << false << QStringLiteral("tournament finished") << int(SGlobal::GAME);
        QTest::newRow("other notice") << true << QStringLiteral("server restarts soon") << int(SGlobal::GAME);
    }

    void tournamentFinishedReturnsAnEnteredPlayerToTheLobby()
    {
        QFETCH(bool, entered);
        QFETCH(QString, notice);
        QFETCH(int, state);
        SGlobal::getInstance()->setState(SGlobal::GAME);
        // Set for each row, since the tournament singleton keeps the value of the previous one.
        STournament::getInstance()->setEntered(entered);
        SSocketHTTP::getInstance()->handleMessage(QJsonObject{{"method", "notification"}, {"params", QJsonArray{notice}}});
        QCOMPARE(SGlobal::getInstance()->state(), state);
    }

    // Even a refused authorisation must be followed by setSubscribeMode, here with parameter 1,
    // and the refusal must not take the player out of the game.
    void subscribeModeFollowsEveryAuthAnswer()
    {
        FakeServer server;
        SGlobal::getInstance()->setState(SGlobal::GAME);
        // Comes before the connection, so the application is set up by the time the authorisation
        // answer arrives.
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
