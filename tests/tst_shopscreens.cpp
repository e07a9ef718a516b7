/*
 * Draws the shop and gift screens with the real client and saves each one after its pictures and
 * animations have had time to finish. The signed-in client, the fake server and the singletons
 * behind them last for the whole run, so initTestCase loads the catalogue once and init clears the
 * pop-ups before each case. A case opens the shop directly or pushes a message as the server
 * would, then checks that the pop-up or notice exists. Client animations follow the stepped clock
 * while socket traffic needs real time, so settle supplies both.
 */
#include "FakeServer.h"
#include "ScreenCatalogue.h"
#include "ScreenClient.h"
#include "Screenshots.h"

#include "CustomPreloader.h"
#include "components/CC.h"
#include "components/popups/PopUpLayer.h"
#include "components/popups/SPopUps.h"
#include "components/shop/GroupGiftPurchased.h"
#include "components/shop/GroupGiftReceived.h"
#include "components/shop/GroupShop.h"
#include "components/shop/SProducts.h"
#include "game/GiftNoticeSmall.h"
#include "game/GroupGame.h"
#include "game/GroupMain.h"
#include "global/LocalStore.h"
#include "global/SGlobal.h"
#include "lobby/SLobby.h"
#include "platform/AnimationDriver.h"
#include "platform/Clock.h"
#include "sockets/SSocketHTTP.h"
#include "TidewardenProfile.h"
#include "tidewarden.h"
#include "userinfo/UserInfoGorm.h"

#include <QJsonArray>
#include <QQuickWindow>
#include <QtTest>

// The shop's three tabs, the two gift pop-ups and an in-game gift notice in the client's real
// window, against a peer that serves the real dictionary and gift pictures. With TW_SCREENSHOTS
// set to a folder, each is saved there as a picture (run under Xvfb with QT_QPA_PLATFORM=xcb).
class TestShopScreens : public QObject
{
    Q_OBJECT

private:
    FakeServer _server;
    // Raised before each use, so gifts and games do not share an id within a run; the first
    // message to use it carries 501.
    int _nextId = 500;

    tidewarden* application() { return tidewarden::getInstance(); }
    SPopUps* popUps() { return SPopUps::getInstance(); }
    QQuickItem* viewOf(QObject* popUp) { return PopUpLayer::current()->viewOf(qobject_cast<PopUp*>(popUp)); }
    // QVERIFY returns from save alone: a failed picture marks the case as failed, yet the caller
    // still runs its remaining lines.
    void save(const QString& name) { QVERIFY(saveScreenshot(application()->window(), name)); }

    QString gift(const QString& name) const { return giftPicture(_server, name); }

    // Lets the pictures fetched by address arrive and the blinks and tweens settle.
    void settle()
    {
        // Thirty steps of 100 ms move the client's clock by 3 seconds, while the waits of 20 ms
        // give the sockets about 0.6 seconds of real time. Taking turns lets a picture that
        // arrives halfway still get clock steps after it.
        for (int step = 0; step < 30; ++step) {
            Clock::get()->advance(100);
            QTest::qWait(20);
        }
    }

    // Failure is reported as null because QVERIFY cannot be used in a function that returns a
    // value; each caller verifies the result instead.
    QObject* showShop(int tab, UserInfoGorm* user = nullptr)
    {
        SProducts::getInstance()->showShop(tab, user);
        Clock::get()->advance(0);
        QObject* shop = popUps()->selectedItem();
        if (!CC::GroupShop.isInstance(shop) || !viewOf(shop))
            return nullptr;
        settle();
        return shop;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(serveGiftPictures(_server));
        startClient(_server, QSize(960, 640));
        signInOnSteppedClock(_server, 1234567);
        _server.push(QStringLiteral("setProducts"), screenCatalogue(_server));
        // The push arrives through the event loop, so the catalogue is there only after a wait. A
        // failure here stops the run before the first case.
        QVERIFY(QTest::qWaitFor([] { return SProducts::getInstance()->acGift()->count() == 4; }, 3000));
        SLobby::getInstance()->userInfo()->setFreeGifts(1);
    }

    void init()
    {
        popUps()->removeAll();
        // A removal holds the next pop-up back for this long; without the step, a case's own
        // pop-up could still be waiting when it is looked for.
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);
    }

    void theChipsTab()
    {
        QObject* shop = showShop(SProducts::TAB_CHIPS);
        QVERIFY(shop);
        save(QStringLiteral("shop-chips"));
    }

    void theVipTab()
    {
        QVERIFY(showShop(SProducts::TAB_VIP));
        save(QStringLiteral("shop-vip"));
    }

    void theGiftsTab()
    {
        // Owned by the test object, so the user outlives the shop that is shown for it.
        auto* friendOfTheSea = new UserInfoGorm(4242, QStringLiteral("Marina"), QString(), QString(), this);
        friendOfTheSea->setOnline(true);
        QVERIFY(showShop(SProducts::TAB_GIFTS, friendOfTheSea));
        save(QStringLiteral("shop-gifts"));
    }

    void theGiftPopUps_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("name");
        QTest::newRow("received") << "giftReceived" << "gift-received";
        QTest::newRow("sent") << "giftPresented" << "gift-sent";
    }

    void theGiftPopUps()
    {
        QFETCH(QString, method);
        const int id = ++_nextId;
        const QString description = serverText("Treasure chest", "Сундук с сокровищами");
        // The two messages order their fields differently: the received one has the giver at index
        // 2 and the description at 7, the sent one has the description at 5 and the recipient at
        // 7.
        _server.push(method, method == "giftReceived"
                                 ? QJsonArray{id, 24, 555, "Captain Ann", QString(), 1234567, 1000, description, gift("chest")}
                                 : QJsonArray{id, 24, 1234567, 1000, 1, description, gift("chest"), 777, "Bosun Bob", QString()});
        // While the queue is empty, value(0) gives null and the cast stays null, so the wait
        // simply polls again.
        QVERIFY(QTest::qWaitFor([&] { return qobject_cast<GiftPopUp*>(popUps()->queued().value(0)) != nullptr; }, 3000));
        Clock::get()->advance(0);
        QVERIFY(viewOf(popUps()->selectedItem()));
        settle();
        QFETCH(QString, name);
        save(name);
    }

    void anInGameNotice()
    {
        // The notice shows on the game screen, which shows once a game has begun.
        const QJsonObject self{{"id", 1234567}, {"name", "Corvina"}};
        const QJsonObject giver{{"id", 555}, {"name", "Captain Ann"}};
        _server.push(QStringLiteral("startGame"),
                     QJsonArray{QJsonObject{{"id", ++_nextId}, {"bet", 100}, {"players", QJsonArray{self, giver}}, {"turnTimeout", 30000}}});
        GroupGame* screen = application()->groupMain()->groupGame();
        QVERIFY(QTest::qWaitFor([screen] { return screen->visible(); }, 3000));
        _server.push(QStringLiteral("giftReceived"),
                     QJsonArray{++_nextId, 23, 555, "Captain Ann", QString(), 1234567, 500, serverText("Compass", "Компас"), gift("compass")});
        QVERIFY(QTest::qWaitFor([screen] { return screen->giftNotice() != nullptr; }, 3000));
        settle();
        save(QStringLiteral("gift-notice"));
        // The state belongs to a singleton that outlives this case, so the client is taken off the
        // game screen again.
        SGlobal::getInstance()->setState(SGlobal::LOBBY);
    }
};

QTEST_MAIN(TestShopScreens)
#include "tst_shopscreens.moc"
