/*
 * Puts pop-ups and toasts on screen through server messages, mouse clicks and key presses, and
 * checks the QML items that PopUpLayer holds for them. initTestCase fills the picture and class
 * slots, signs one client in and waits for the shop's goods; the tests share that client, and init
 * empties the three queues before each. Messages and pictures arrive in real time and are waited
 * for with qWaitFor, while showings and pauses need Clock::advance(), so the tests keep switching
 * between the two.
 */
#include "FakeServer.h"
#include "ScreenCatalogue.h"
#include "ScreenClient.h"
#include "Screenshots.h"

#include "components/CC.h"
#include "components/lobby/duels/DuelWaitingDots.h"
#include "components/lobby/duels/GroupDuelCanceled.h"
#include "components/lobby/duels/GroupDuelInvite.h"
#include "components/lobby/duels/GroupDuelRefuse.h"
#include "components/lobby/duels/GroupDuelRequest.h"
#include "components/lobby/duels/GroupDuelWaiting.h"
#include "components/userinfo/GroupUserInfo.h"
#include "components/popups/GroupPopUp.h"
#include "components/popups/PopUpLayer.h"
#include "components/popups/SPopUps.h"
#include "components/shop/GroupShop.h"
#include "components/shop/SProducts.h"
#include "CustomPreloader.h"
#include "global/LocalStore.h"
#include "global/SGlobal.h"
#include "lobby/SLobby.h"
#include "locals/SLocals.h"
#include "platform/AnimationDriver.h"
#include "platform/Clock.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/MovieClip.h"
#include "popupsSmall/GroupPopUpSmall.h"
#include "popupsSmall/SPopUpsSmall.h"
#include "popupsSmall/SPopUpsSmall2.h"
#include "sockets/SSocketHTTP.h"
#include "TidewardenProfile.h"
#include "tidewarden.h"
#include "userinfo/UserInfoGorm.h"

#include <QQuickWindow>
#include <QtTest>

// A pop-up whose view file is missing from the build.
class PopUpWithoutView : public PopUp
{
    Q_OBJECT
    Q_CLASSINFO("view", "components/popups/NoSuchView.qml")
public:
    using PopUp::PopUp;
};

// The pop-ups and toasts in the client's real window, against a peer that serves the real
// dictionary files and pushes a server notice. With TW_SCREENSHOTS set to a folder, each step is
// also saved there as a picture (run under Xvfb with QT_QPA_PLATFORM=xcb to see the real window).
class TestPopUpScreens : public QObject
{
    Q_OBJECT

private:
    FakeServer _server;

    tidewarden* profile() { return tidewarden::getInstance(); }
    SPopUps* popUps() { return SPopUps::getInstance(); }

    // Takes the picture from the art library by class name, because here it is drawn and not just
    // identified by its name.
    static void putPicture(CCSlot& slot, const QString& className)
    {
        slot.set(&MovieClip::staticMetaObject, [className] { return ArtLibrary::getInstance()->create(className); });
    }

    QQuickItem* viewOf(QObject* popUp) { return PopUpLayer::current()->viewOf(qobject_cast<PopUp*>(popUp)); }

    // A failed save marks the test as failed, but QVERIFY returns just from this helper, so the
    // calling test carries on.
    void save(const QString& name) { QVERIFY(saveScreenshot(profile()->window(), name)); }

    // The duel pop-up on screen, once the other player's picture is in its avatar.
    template <class PopUpClass>
    PopUpClass* duelPopUpShown()
    {
        PopUpClass* popUp = nullptr;
        const bool ready = QTest::qWaitFor(
            [&] {
                // Runs on each poll: the message that opens the pop-up comes in real time, and the
                // showing it schedules needs the clock to be touched afterwards.
                Clock::get()->advance(0);
                popUp = qobject_cast<PopUpClass*>(popUps()->selectedItem());
                // The pop-up, its view and the avatar appear one after the other, so a missing
                // link means "not yet" and the poll goes on.
                QQuickItem* view = popUp ? viewOf(popUp) : nullptr;
                QQuickItem* avatar = view ? view->findChild<QQuickItem*>(QStringLiteral("avatar")) : nullptr;
                return avatar && avatar->property("ready").toBool();
            },
            5000);
        // Null after 5 seconds even if the pop-up is shown without its picture, so callers check
        // the result before using it.
        return ready ? popUp : nullptr;
    }

    // The view's centre on the window.
    QPointF centreOf(QQuickItem* view)
    {
        // Mapping to the scene takes in the position and scale of the item and its parents. Scene
        // coordinates are also what mouseClick() on the window expects.
        const QRectF box = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
        return box.center();
    }

private slots:
    void initTestCase()
    {
        CC::GroupPopUp.setClass<GroupPopUp>();
        CC::GroupPopUpSmall.setClass<GroupPopUpSmall>();
        CC::GroupShop.setClass<GroupShop>();
        putPicture(CC::McIconError, QStringLiteral("McIconError"));
        putPicture(CC::MCIconMoney, QStringLiteral("MCIconMoney"));
        putPicture(CC::MCIconVIP, QStringLiteral("MCIconVIP"));
        putPicture(CC::MCChipIcon, QStringLiteral("MCChipIcon"));
        putPicture(CC::MCQuestNew, QStringLiteral("MCQuestNew"));

        QVERIFY(serveGiftPictures(_server));
        // The window size fixes the numbers used below: the middle of the screen is at 480 by 270.
        startSignedInClient(_server, QSize(960, 540), 1234567);
        // The shop that the chips alert leads to lists the catalogue.
        _server.push(QStringLiteral("setProducts"), screenCatalogue(_server));
        // The catalogue comes as a message of its own after sign-in, so setup waits until its four
        // gifts are in the shop's list.
        QVERIFY(QTest::qWaitFor([] { return SProducts::getInstance()->acGift()->count() == 4; }, 3000));
    }

    void init()
    {
        popUps()->removeAll();
        SPopUpsSmall::getInstance()->removeAll();
        SPopUpsSmall2::getInstance()->removeAll();
        // Lets the pause begun by the removals run out, so that it cannot affect the first showing
        // of the next test.
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);
    }

    void aServerNoticeOpensTheDialog()
    {
        _server.push(QStringLiteral("notification"),
                     QJsonArray{serverText("The harbour closes for maintenance at 03:00 UTC. Finish your battles before then, captain!",
                                           "Гавань закрывается на обслуживание в 03:00 UTC. Закончите бои до этого, капитан!")});
        QVERIFY(QTest::qWaitFor([&] { return popUps()->length() == 1; }, 3000));
        Clock::get()->advance(0);
        QQuickItem* view = viewOf(popUps()->selectedItem());
        QVERIFY(view);
        QVERIFY(view->isVisible());
        const QPointF centre = centreOf(view);
        // A tolerance of one pixel allows for rounding in the scaled layout.
        QVERIFY2(qAbs(centre.x() - 480) < 1 && qAbs(centre.y() - 270) < 1, "the dialog is centred on the screen");
        save(QStringLiteral("dialog"));

        profile()->window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(profile()->window()));
        // The key press goes to the item with focus, so the window must be active and the view
        // focused before Escape is sent; otherwise the key would miss the dialog.
        QTRY_VERIFY(view->hasActiveFocus());
        QTest::keyClick(profile()->window(), Qt::Key_Escape);
        QCOMPARE(popUps()->length(), 0);
    }

    void theChipsAlertLeadsToTheShop()
    {
        GroupPopUp* alert = popUps()->alertAndShop();
        Clock::get()->advance(0);
        QQuickItem* view = viewOf(alert);
        QVERIFY(view);
        save(QStringLiteral("alert"));
        QQuickItem* buttonOk = view->findChild<QQuickItem*>(QStringLiteral("buttonOk"));
        QVERIFY(buttonOk);
        QTest::mouseClick(profile()->window(), Qt::LeftButton, {}, centreOf(buttonOk).toPoint());
        // The click has closed the alert and queued the shop, so the count is still 1. The shop is
        // shown after the pause that follows the alert's removal.
        QCOMPARE(popUps()->length(), 1);
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);
        QVERIFY(CC::GroupShop.isInstance(popUps()->selectedItem()));
        QVERIFY(viewOf(popUps()->selectedItem()));
        save(QStringLiteral("shop"));
    }

    void aPopUpWhoseViewFailsToLoadStaysWithoutOne()
    {
        auto* popUp = new PopUpWithoutView();
        popUps()->push(popUp);
        Clock::get()->advance(0);
        // The queue goes on without a view: the pop-up is still selected and can still be closed,
        // so one that fails to load does not block those behind it.
        QCOMPARE(popUps()->selectedItem(), static_cast<QObject*>(popUp));
        QVERIFY(!viewOf(popUp));
        popUp->close();
        QCOMPARE(popUps()->length(), 0);
    }

    void toastsStandInTheLowerCornersAboveTheModalPopUp()
    {
        const QString icon = QStringLiteral("qrc:/Tidewarden/art/pictures/icon_vip_big.svg");
        GroupPopUpSmall* left = SPopUpsSmall::getInstance()->small(icon, QStringLiteral("3"));
        // This toast gets its icon as a picture object in a QVariant, the left one as an address
        // string, so both kinds of icon are covered.
        GroupPopUpSmall* right = SPopUpsSmall2::getInstance()->small(QVariant::fromValue<QObject*>(
            ArtLibrary::getInstance()->create(QStringLiteral("MCChipIcon"))), QStringLiteral("500"), {}, {}, 0);
        Clock::get()->advance(ToastQueue::SHOW_NEXT_DELAY_MS);
        QVERIFY(left->iconLoaded());
        QVERIFY(!left->iconFailed());
        QVERIFY(right->iconLoaded());
        // Opens a modal dialog so that there is a view to compare the toasts' stacking order with.
        popUps()->error(SLocals::getInstance()
                            ->getFromJSON(serverText("The shot did not reach the server. Try again.",
                                                     "Выстрел не дошёл до сервера. Попробуйте ещё раз."))
                            .toString());
        Clock::get()->advance(0);
        Clock::get()->advance(1000);
        QQuickItem* leftView = viewOf(left);
        QQuickItem* rightView = viewOf(right);
        QVERIFY(leftView && rightView);
        QVERIFY(leftView->z() > viewOf(popUps()->selectedItem())->z());
        // Lower corners, on a screen 960 by 540: left or right of 480 and below 400.
        QVERIFY(centreOf(leftView).x() < 480 && centreOf(leftView).y() > 400);
        QVERIFY(centreOf(rightView).x() > 480 && centreOf(rightView).y() > 400);
        save(QStringLiteral("toasts"));
    }
    // Captain Nemo challenges the player, withdraws, is challenged back, refuses; then a
    // challenge arrives while a dialog is open and waits as a toast.
    // The challenger's wait lights its dots one after the other on the clock, and only while they
    // are on screen: hidden, they would still have the window drawn at every step.
    void theWaitingDotsStepOnlyWhileShown()
    {
        auto* waiting = new GroupDuelWaiting();
        waiting->setProperty("userInfo", QVariant::fromValue(new UserInfoGorm(4711, QStringLiteral("Captain Nemo"), {}, {}, waiting)));
        popUps()->push(waiting);
        Clock::get()->advance(0);
        QQuickItem* view = viewOf(waiting);
        QVERIFY(view);
        auto* dots = view->findChild<DuelWaitingDots*>();
        QVERIFY(dots && dots->isVisible());
        // Whichever dot is lit at this point is the start, so the test does not depend on how long
        // the pop-up has been up.
        const int first = dots->lit();
        QList<int> lit;
        for (int step = 0; step < 4; ++step) {
            Clock::get()->advance(DuelWaitingDots::STEP_MS);
            lit.append(dots->lit());
        }
        // Three dots in a ring: starting from 0, the four steps light 1, 2, 0, 1.
        QCOMPARE(lit, (QList<int>{(first + 1) % 3, (first + 2) % 3, first, (first + 1) % 3}));

        waiting->setVisible(false);
        // Two steps pass while hidden and the lit dot must not move. Shown again, the dots go on
        // from where they stopped: held at 1, the next step lights 2.
        const int held = dots->lit();
        Clock::get()->advance(DuelWaitingDots::STEP_MS * 2);
        QCOMPARE(dots->lit(), held);
        waiting->setVisible(true);
        Clock::get()->advance(DuelWaitingDots::STEP_MS);
        QCOMPARE(dots->lit(), (held + 1) % 3);
    }

    void theDuelPopUpsShowTheOtherPlayerAndTheBet()
    {
        const QString picture = QStringLiteral("/tidewarden/assets/pictures/guest_1.png");
        // The avatar's picture comes from the test server; duelPopUpShown() would time out if it
        // could not be loaded.
        QVERIFY(_server.serveContentFile(picture));
        const QString avatarUrl = _server.httpBase() + picture;
        const QJsonArray nemo{4711, "Captain Nemo", avatarUrl, 2000};
        SLobby::getInstance()->userInfo()->setMoney(10000);

        _server.push(QStringLiteral("gameRequested"), nemo);
        auto* request = duelPopUpShown<GroupDuelRequest>();
        QVERIFY(request);
        save(QStringLiteral("duelRequest"));

        _server.push(QStringLiteral("gameRequestCanceled"), QJsonArray{4711});
        // The cancellation replaces the request with a notice, so the count alone would already be
        // true before the message arrives; the type has to change too. The count is tested first,
        // so first() is not called on an empty queue.
        QVERIFY(QTest::qWaitFor([&] { return popUps()->length() == 1 && !qobject_cast<GroupDuelRequest*>(popUps()->queued().first()); }, 3000));
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);
        auto* canceled = duelPopUpShown<GroupDuelCanceled>();
        QVERIFY(canceled);
        save(QStringLiteral("duelCanceled"));
        canceled->clickButtonClose();
        // A closed pop-up leaves a pause behind it. Letting it end here means the profile opened
        // next is shown by an advance of 0.
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);

        auto* player = new UserInfoGorm(4711, QStringLiteral("Captain Nemo"), avatarUrl);
        player->setMoney(12500);
        SGlobal::getInstance()->showUserInfo(player);
        Clock::get()->advance(0);
        // Hides the profile() helper for the rest of this test; save() still reaches the helper
        // from its own scope.
        auto* profile = qobject_cast<GroupUserInfo*>(popUps()->selectedItem());
        QVERIFY(profile && profile->canDuel());
        save(QStringLiteral("duelProfile"));
        profile->clickDuel();
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);
        auto* invite = duelPopUpShown<GroupDuelInvite>();
        QVERIFY(invite);
        invite->setSelectedIndex(6);
        // The stepper's value is blurred for a moment after it is shown.
        Clock::get()->advance(1000);
        save(QStringLiteral("duelInvite"));

        invite->clickInvite();
        QVERIFY(_server.waitForMethod(QStringLiteral("requestGame")));
        // The invitation waits for the server's yes, sent under the id of that request; the
        // waiting pop-up comes after it.
        _server.answer(_server.receivedMessages(QStringLiteral("requestGame")).last().value("id").toInt(), true);
        auto* waiting = duelPopUpShown<GroupDuelWaiting>();
        QVERIFY(waiting);
        save(QStringLiteral("duelWaiting"));

        _server.push(QStringLiteral("gameRequestRefused"), nemo);
        QVERIFY(QTest::qWaitFor([&] { return popUps()->length() == 1 && !qobject_cast<GroupDuelWaiting*>(popUps()->queued().first()); }, 3000));
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);
        auto* refusal = duelPopUpShown<GroupDuelRefuse>();
        QVERIFY(refusal);
        save(QStringLiteral("duelRefuse"));
        refusal->clickButtonClose();
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);

        popUps()->dialog({.text = SLocals::getInstance()->getFromJSON(serverText(
                                  "The harbour master wants a word with you, captain.", "Начальник гавани хочет с вами поговорить, капитан."))
                                  .toString()});
        // The dialog must be on screen before the next challenge arrives, because that is what
        // turns the challenge into a toast.
        Clock::get()->advance(0);
        _server.push(QStringLiteral("gameRequested"), QJsonArray{4711, "Captain Nemo", avatarUrl, 50000});
        SPopUpsSmall2* toasts = SPopUpsSmall2::getInstance();
        // The toast has a queue and a delay of its own, apart from the modal queue. Once the
        // length is 1, first() below has an entry to return.
        QVERIFY(QTest::qWaitFor([&] { return toasts->length() == 1; }, 3000));
        Clock::get()->advance(ToastQueue::SHOW_NEXT_DELAY_MS);
        GroupPopUpSmall* toast = toasts->queued().first();
        QVERIFY(QTest::qWaitFor([&] { return toast->iconLoaded(); }, 5000));
        QVERIFY(!toast->iconFailed());
        // The bet of 50000 is shortened for the toast's label.
        QCOMPARE(toast->label(), QStringLiteral("50K"));
        Clock::get()->advance(1000);
        save(QStringLiteral("duelToast"));
    }
};

// Creates the application object that a QQuickWindow needs, then runs the private slots as tests.
QTEST_MAIN(TestPopUpScreens)
#include "tst_popupscreens.moc"
