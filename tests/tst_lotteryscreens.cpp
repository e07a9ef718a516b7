/*
 * Plays the lottery through the client's own pop-up while a fake server holds back each reply
 * until the test sends it. One signed-in session serves the whole class, so money, free plays and
 * received messages carry over from one test to the next. Each lottery test opens the pop-up,
 * throws, answers the request and checks which clip was chosen. Animations move only as the
 * stepped clock is advanced, while network traffic needs the real event loop, so the helpers drive
 * both.
 */
#include "FakeServer.h"
#include "ScreenClient.h"
#include "Screenshots.h"
#include "TimeScale.h"

#include "CustomPreloader.h"
#include "components/popups/PopUpLayer.h"
#include "components/popups/SPopUps.h"
#include "game/GroupMain.h"
#include "game/lottery/GroupLottery.h"
#include "game/lottery/SLottery.h"
#include "global/LocalStore.h"
#include "global/SGlobal.h"
#include "lobby/SLobby.h"
#include "platform/AnimationDriver.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "sockets/SSocketHTTP.h"
#include "TidewardenProfile.h"
#include "tidewarden.h"
#include "userinfo/UserInfoGorm.h"

#include <QJsonArray>
#include <QQuickWindow>
#include <QtTest>

// The lottery before, during and after a play, and the cross-promotion, in the client's real
// window over the lobby. With TW_SCREENSHOTS set to a folder, each is saved there as a picture
// (run under Xvfb with QT_QPA_PLATFORM=xcb).
class TestLotteryScreens : public QObject
{
    Q_OBJECT

private:
    FakeServer _server;

    tidewarden* application() { return tidewarden::getInstance(); }
    SPopUps* popUps() { return SPopUps::getInstance(); }
    QQuickItem* viewOf(QObject* popUp) { return PopUpLayer::current()->viewOf(qobject_cast<PopUp*>(popUp)); }
    // A failed check in a helper returns from that helper only; the test records the failure and
    // carries on.
    void save(const QString& name) { QVERIFY(saveScreenshot(application()->window(), name)); }

    // The defaults advance the stepped clock by 30 × 100 = 3000 ms.
    void settle(int steps = 30, int stepMs = 100)
    {
        for (int step = 0; step < steps; ++step) {
            Clock::get()->advance(stepMs);
            // Gives the real event loop time to handle events and redraw between clock steps.
            QTest::qWait(20);
        }
    }

    GroupLottery* openLottery()
    {
        TidewardenProfile::getInstance()->hooks().showLottery();
        // Runs what is already due without moving time on, before the selected pop-up is read.
        Clock::get()->advance(0);
        auto* popUp = qobject_cast<GroupLottery*>(popUps()->selectedItem());
        if (!popUp || !viewOf(popUp))
            return nullptr;
        settle();
        return popUp;
    }

    // A play thrown and answered; the clip is caught in the middle of its animation, after the
    // result's text has come.
    void play(GroupLottery* popUp, const QString& method, int win, int free, const QString& during)
    {
        // Earlier plays stay in the server's list, so the wait looks for growth over this count,
        // not for a non-empty list.
        const int before = int(_server.receivedMessages(method).size());
        popUp->clickThrow();
        QVERIFY(QTest::qWaitFor([&] { return _server.receivedMessages(method).size() > before; }, 3000));
        QVERIFY(!popUp->buttonThrowEnabled());
        save(during);
        // The reply carries the id of the newest request, which ties it to this throw.
        _server.answer(_server.receivedMessages(method).last().value("id").toInt(),
                       QJsonObject{{"money", win}, {"free", free}});
        QVERIFY(QTest::qWaitFor([popUp] { return popUp->buttonThrowEnabled(); }, 3000));
        settle(8, 100);
    }

private slots:
    void initTestCase()
    {
        startClient(_server, QSize(960, 640));
        signInOnSteppedClock(_server, 1234567);
        QVERIFY(QTest::qWaitFor([] { return tidewarden::getInstance()->screensReady(); }, TimeScale::ms(5000)));
        _server.push(QStringLiteral("setLottery"), QJsonArray{100, 0});
        _server.push(QStringLiteral("haveFreeLottery"), QJsonArray{1});
        // Sign-in alone is not enough: the first test relies on this free play having arrived.
        QVERIFY(QTest::qWaitFor([] { return SLottery::getInstance()->freeLottery() == 1; }, 3000));
        SLobby::getInstance()->userInfo()->setMoney(10000);
    }

    void init()
    {
        popUps()->removeAll();
        // Steps past the delay that follows a removal, so it cannot hold up the next test's
        // pop-up.
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);
    }

    void aFreePlayWins()
    {
        GroupLottery* popUp = openLottery();
        QVERIFY(popUp);
        save(QStringLiteral("lottery-before"));
        play(popUp, QStringLiteral("playFreeLottery"), 250, 0, QStringLiteral("lottery-during-free"));
        QCOMPARE(popUp->clip(), GroupLottery::HIT);
        save(QStringLiteral("lottery-after-win"));
    }

    void aPaidPlayMisses()
    {
        // With no free play left, the same button is expected to send playLottery.
        SLottery::getInstance()->setFreeLottery(0);
        GroupLottery* popUp = openLottery();
        QVERIFY(popUp);
        save(QStringLiteral("lottery-paid"));
        // Set before the throw, so the outcome is repeatable: 0.9 must lead to MISS1.
        Random::get()->script({0.9});
        play(popUp, QStringLiteral("playLottery"), 0, 0, QStringLiteral("lottery-during-paid"));
        QCOMPARE(popUp->clip(), GroupLottery::MISS1);
        save(QStringLiteral("lottery-after-miss"));
        Random::get()->script({});
    }

    void theCrossPromotion()
    {
        TidewardenProfile::getInstance()->hooks().showGroupCrossPromo();
        GroupCrossPromo* promo = application()->groupMain()->groupCrossPromo();
        QVERIFY(promo->visible());
        settle(10);
        save(QStringLiteral("cross-promo"));
        promo->clickClose();
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestLotteryScreens)
#include "tst_lotteryscreens.moc"
