/*
 * Takes toasts and pop-ups through their lives by moving a manual clock, so waits of ten seconds
 * or ten minutes cost no real time. A toast made with small() waits in its queue, comes on screen
 * after SHOW_NEXT_DELAY_MS and starts its life when its icon is ready or has failed; where no view
 * loads the picture, the tests report that themselves through iconStatus(). Queues, clock and
 * global state are singletons, so init() empties and resets them before each test.
 */
#include "components/CC.h"
#include "components/popups/GroupPopUp.h"
#include "components/popups/PopUp.h"
#include "components/popups/PopUpLayer.h"
#include "components/popups/SPopUps.h"
#include "components/shop/GroupShop.h"
#include "global/SGlobal.h"
#include "platform/AnimationDriver.h"
#include "platform/Clock.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/MovieClip.h"
#include "popupsSmall/GroupPopUpSmall.h"
#include "popupsSmall/SPopUpsSmall.h"
#include "popupsSmall/SPopUpsSmall2.h"
#include "sockets/SSocketHTTP.h"
#include "TidewardenProfile.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtTest>

class TestModal : public PopUp
{
    Q_OBJECT
public:
    static inline QStringList closed;
    Q_INVOKABLE void close() override
    {
        closed.append(objectName());
        PopUp::close();
    }
};

// A class of its own, with its own meta-object, so that the rooms can be told from other pop-ups
// by class.
class TestRooms : public TestModal
{
    Q_OBJECT
};

class TestTournament : public TestModal
{
    Q_OBJECT
};

namespace {
const QString ICON = QStringLiteral("qrc:/Tidewarden/art/pictures/icon_vip.svg");

template <class T>
T* modal(const QString& name)
{
    auto* popUp = new T();
    popUp->setObjectName(name);
    popUp->setWidth(300);
    popUp->setHeight(200);
    return popUp;
}
}

// The two toast queues and the toast, with time stepped by the manual clock; the last tests put
// the views on a real layer to see what lies on top.
class TestToasts : public QObject
{
    Q_OBJECT

private:
    SPopUpsSmall* small() { return SPopUpsSmall::getInstance(); }
    SPopUpsSmall2* small2() { return SPopUpsSmall2::getInstance(); }
    SPopUps* popUps() { return SPopUps::getInstance(); }

    // deleteLater() takes effect in the event loop, which does not run while a test steps the
    // clock; sending the pending deletions by hand makes them happen now.
    void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A toast on screen with its icon loaded.
    GroupPopUpSmall* loadedToast(ToastQueue* queue, GroupPopUpSmall* toast)
    {
        // The callers pass a toast that small() has already queued, and pushing it again must not
        // make a second entry: the tap tests find the queue empty once it closes.
        queue->push(toast);
        Clock::get()->advance(ToastQueue::SHOW_NEXT_DELAY_MS);
        toast->iconStatus(GroupPopUpSmall::ImageReady);
        return toast;
    }

private slots:
    void initTestCase()
    {
        // Comes before anything is queued, so that delays are measured by the clock the tests
        // move.
        AnimationDriver::useManual();
        CC::GroupPopUpSmall.setClass<GroupPopUpSmall>();
        CC::GroupPopUp.setClass<GroupPopUp>();
        CC::GroupRooms.setClass<TestRooms>();
        CC::GroupTournament.setClass<TestTournament>();
        CC::GroupShop.setClass<GroupShop>();
        CC::McIconError.setClass<MovieClip>();
    }

    void init()
    {
        small()->removeAll();
        small2()->removeAll();
        popUps()->removeAll();
        SGlobal::getInstance()->setState(SGlobal::LOBBY);
        SGlobal::getInstance()->setScreenSize(QSizeF(960, 540));
        // Far longer than the default life of 10000 ms, so callbacks still scheduled by the test
        // before run out here. The list of closed names is cleared last, to drop what the clean-up
        // itself may have added.
        Clock::get()->advance(60000);
        flushDeletes();
        TestModal::closed.clear();
    }

    void smallWritesWhatIsGiven_data()
    {
        QTest::addColumn<bool>("second");
        QTest::newRow("first queue") << false;
        QTest::newRow("second queue") << true;
    }

    void smallWritesWhatIsGiven()
    {
        QFETCH(bool, second);
        int clicks = 0;
        GroupPopUpSmall* toast = second ? small2()->small(ICON, QStringLiteral("7"), [&clicks] { ++clicks; },
                                                          QStringLiteral("click"), 0)
                                        : small()->small(ICON, QStringLiteral("7"), [&clicks] { ++clicks; },
                                                         QStringLiteral("click"));
        QCOMPARE(toast->imageUrl(), ICON);
        QCOMPARE(toast->label(), QStringLiteral("7"));
        QCOMPARE(toast->sound(), QStringLiteral("click"));
        QVERIFY(toast->onClick());
        QCOMPARE(toast->timeToClose(), second ? 0.0 : GroupPopUpSmall::DEFAULT_TIME_TO_CLOSE);
        // The two queue types are siblings, so one side is cast to their common base to give the
        // conditional a single type.
        QCOMPARE((second ? static_cast<ToastQueue*>(small2()) : small())->length(), 1);

        GroupPopUpSmall* bare = second ? small2()->small() : small()->small();
        QVERIFY(bare->label().isEmpty());
        QVERIFY(!bare->onClick());
        QCOMPARE(bare->timeToClose(), GroupPopUpSmall::DEFAULT_TIME_TO_CLOSE);
    }

    void aToastShowsAfterAPauseAndLivesFromItsIconsLoad()
    {
        GroupPopUpSmall* toast = small()->small(ICON);
        QCOMPARE(small()->selectedItem(), nullptr);
        Clock::get()->advance(0);
        QCOMPARE(small()->selectedItem(), nullptr);
        Clock::get()->advance(ToastQueue::SHOW_NEXT_DELAY_MS);
        QCOMPARE(small()->selectedItem(), toast);
        QVERIFY(toast->onScreen());
        QVERIFY(!toast->iconLoaded());

        // Three times the default life passes without effect, because the life has not started: it
        // begins at ImageReady, and ImageLoading does not count. From there the toast goes at
        // exactly 10000 ms, 9999 + 1.
        Clock::get()->advance(30000);
        QCOMPARE(small()->selectedItem(), toast);
        toast->iconStatus(GroupPopUpSmall::ImageLoading);
        QVERIFY(!toast->iconLoaded());
        toast->iconStatus(GroupPopUpSmall::ImageReady);
        QVERIFY(toast->iconLoaded());
        QVERIFY(!toast->iconFailed());
        Clock::get()->advance(9999);
        QCOMPARE(small()->selectedItem(), toast);
        Clock::get()->advance(1);
        QCOMPARE(small()->selectedItem(), nullptr);
        QCOMPARE(small()->length(), 0);
    }

    void theNextToastFollowsAPause()
    {
        GroupPopUpSmall* first = loadedToast(small(), small()->small(ICON));
        GroupPopUpSmall* second = small()->small(ICON);
        first->close();
        QCOMPARE(small()->selectedItem(), nullptr);
        Clock::get()->advance(ToastQueue::SHOW_NEXT_DELAY_MS - 1);
        QCOMPARE(small()->selectedItem(), nullptr);
        Clock::get()->advance(1);
        QCOMPARE(small()->selectedItem(), second);
    }

    // Without its icon a toast would wait for ever and block its queue.
    void aToastWithoutItsIconStillShowsAndLives_data()
    {
        QTest::addColumn<bool>("failedLoad");
        QTest::newRow("icon failed to load") << true;
        QTest::newRow("no icon address") << false;
    }

    void aToastWithoutItsIconStillShowsAndLives()
    {
        QFETCH(bool, failedLoad);
        GroupPopUpSmall* toast = small()->small(failedLoad ? QVariant(QStringLiteral("http://127.0.0.1:1/missing.png")) : QVariant());
        GroupPopUpSmall* next = small()->small(ICON);
        Clock::get()->advance(ToastQueue::SHOW_NEXT_DELAY_MS);
        if (failedLoad)
            toast->iconStatus(GroupPopUpSmall::ImageError);
        // Loaded means that the wait for the icon is over, so a failed icon sets both flags.
        // Without an address this happens with no report, by the time the toast is on screen.
        QVERIFY(toast->iconLoaded());
        QVERIFY(toast->iconFailed());
        Clock::get()->advance(10000);
        QVERIFY(!small()->queued().contains(toast));
        Clock::get()->advance(ToastQueue::SHOW_NEXT_DELAY_MS);
        QCOMPARE(small()->selectedItem(), next);
    }

    void aPictureIconCountsAsLoadedOnScreen()
    {
        auto* picture = new MovieClip();
        GroupPopUpSmall* toast = small()->small(QVariant::fromValue<QObject*>(picture));
        // The toast becomes the parent of the picture, so the picture is deleted with it.
        QCOMPARE(picture->parent(), toast);
        Clock::get()->advance(ToastQueue::SHOW_NEXT_DELAY_MS);
        QVERIFY(toast->iconLoaded());
        QVERIFY(!toast->iconFailed());
    }

    void aToastWithALifeOf0StaysUntilTappedOrDropped()
    {
        GroupPopUpSmall* toast = loadedToast(small2(), small2()->small(ICON, {}, {}, {}, 0));
        // A life of 0 means no closing time, not an immediate close: 600000 ms is sixty default
        // lives.
        Clock::get()->advance(600000);
        QCOMPARE(small2()->selectedItem(), toast);
        small2()->removeAll();
        QCOMPARE(small2()->selectedItem(), nullptr);
        QCOMPARE(small2()->length(), 0);
        QVERIFY(!toast->onScreen());
    }

    void aDroppedToastsScheduledCloseChangesNothing()
    {
        QPointer<GroupPopUpSmall> dropped = loadedToast(small(), small()->small(ICON));
        // Counted from the first toast's icon, its close is due at 10000 ms. It is dropped at
        // 5000; the next toast appears one pause later and then lives 5000 ms, which takes the
        // clock past 10000 with half of its own life left. A leftover close acting on the queue
        // would have removed it.
        Clock::get()->advance(5000);
        small()->removeAll();
        GroupPopUpSmall* next = small()->small(ICON);
        Clock::get()->advance(ToastQueue::SHOW_NEXT_DELAY_MS);
        next->iconStatus(GroupPopUpSmall::ImageReady);
        Clock::get()->advance(5000);
        QCOMPARE(small()->selectedItem(), next);
        QCOMPARE(small()->queued(), QList<GroupPopUpSmall*>{next});
        flushDeletes();
        QVERIFY(dropped.isNull());
    }

    void removeOfAToastNotInTheQueueSchedulesNothing()
    {
        GroupPopUpSmall* first = loadedToast(small(), small()->small(ICON));
        GroupPopUpSmall* second = small()->small(ICON);
        first->close();
        // The second toast is due by 200 ms after the close. A pause started anew by either
        // remove() at 150 ms would be only 50 ms old at the check. One call names a toast that has
        // already left, the other a toast that waits in the other queue.
        Clock::get()->advance(150);
        small()->remove(first);
        small2()->remove(second);
        Clock::get()->advance(50);
        QCOMPARE(small()->selectedItem(), second);
    }

    void aTapInTheLobbyClosesTheRoomsAndTournamentFirst()
    {
        auto* rooms = modal<TestRooms>("rooms");
        popUps()->push(rooms);
        popUps()->push(modal<TestTournament>("tournament"));
        popUps()->push(modal<TestModal>("other"));
        Clock::get()->advance(0);
        int hookCalls = 0;
        // The function set on this hook refers to a local counter, so it is cleared after the tap;
        // otherwise a tap in a later test would reach a variable that is gone.
        ProfileHook<void()>& closePopUps = TidewardenProfile::getInstance()->hooks().closePopUpsWhenClickOnSmallPopUp;
        closePopUps.set([&hookCalls] { ++hookCalls; });
        QStringList order;
        // Writes down the queue length at the moment of the click: 0 means that the toast has left
        // its queue before its handler runs.
        GroupPopUpSmall* toast = loadedToast(small(), small()->small(ICON, {}, [&] {
            order.append(QStringLiteral("onClick, toast queued: %1").arg(small()->length()));
        }));
        toast->tap();
        closePopUps.clear();
        QCOMPARE(TestModal::closed, (QStringList{"rooms", "tournament"}));
        // The class stays stored after the rooms are closed. Of the three pop-ups pushed, "other"
        // is the one left in the queue.
        QCOMPARE(popUps()->selectedItemStoredClass(), &TestRooms::staticMetaObject);
        QCOMPARE(hookCalls, 1);
        QCOMPARE(order, QStringList{"onClick, toast queued: 0"});
        QCOMPARE(popUps()->length(), 1);
    }

    void aTapInAGameOrOverTheShopRemovesNoPopUp_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("shopShown");
        QTest::newRow("in a game") << int(SGlobal::GAME) << false;
        QTest::newRow("over the shop in the lobby") << int(SGlobal::LOBBY) << true;
    }

    void aTapInAGameOrOverTheShopRemovesNoPopUp()
    {
        QFETCH(int, state);
        QFETCH(bool, shopShown);
        if (shopShown)
            popUps()->push(new GroupShop());
        popUps()->push(modal<TestRooms>("rooms"));
        Clock::get()->advance(0);
        SGlobal::getInstance()->setState(SGlobal::State(state));
        int clicks = 0;
        GroupPopUpSmall* toast = loadedToast(small2(), small2()->small(ICON, {}, [&clicks] { ++clicks; }, {}, 0));
        toast->tap();
        QVERIFY(TestModal::closed.isEmpty());
        // GroupShop does not record its closing in TestModal::closed, so the length is what shows
        // that it is still there.
        QCOMPARE(popUps()->length(), shopShown ? 2 : 1);
        QCOMPARE(clicks, 1);
        QCOMPARE(small2()->length(), 0);
        QVERIFY(!toast->onScreen());
    }

    void theQueuesPlaceTheirToastsInTheirCorners()
    {
        GroupPopUpSmall* left = loadedToast(small(), small()->small(ICON));
        GroupPopUpSmall* right = loadedToast(small2(), small2()->small(ICON));
        const SGlobal* global = SGlobal::getInstance();
        // For a height of 540: 540 / 14 is about 38.57, which leaves 501.43, and divided by 537
        // that gives a scale of about 0.934. The left toast then lies about 12.1 to the right of
        // the global origin and 436.1 below it, the right toast about 615.3 to the right.
        const double scale = (540 - 540 / 14.0) / 537;
        QVERIFY(qFuzzyCompare(global->scale(), scale));
        QVERIFY(qFuzzyCompare(left->scaleX(), scale));
        QVERIFY(qFuzzyCompare(left->scaleY(), scale));
        QVERIFY(qFuzzyCompare(left->x(), global->x() + 13 * scale));
        QVERIFY(qFuzzyCompare(left->y(), global->y() + 467 * scale));
        QVERIFY(qFuzzyCompare(right->x(), global->x() + 659 * scale));
        QVERIFY(qFuzzyCompare(right->y(), global->y() + 467 * scale));
    }

    void aStateChangePlacesOnlyTheFirstQueueAgain()
    {
        GroupPopUpSmall* left = loadedToast(small(), small()->small(ICON));
        GroupPopUpSmall* right = loadedToast(small2(), small2()->small(ICON, {}, {}, {}, 0));
        const QPointF rightBefore(right->x(), right->y());
        SGlobal* global = SGlobal::getInstance();
        // The size changes before the state, so the first queue computes its place from the new
        // scale, while the second keeps the position copied above.
        global->setScreenSize(QSizeF(1280, 720));
        global->setState(SGlobal::GAME);
        QVERIFY(qFuzzyCompare(left->x(), global->x() + 13 * global->scale()));
        QVERIFY(qFuzzyCompare(left->y(), global->y() + 467 * global->scale()));
        QCOMPARE(QPointF(right->x(), right->y()), rightBefore);
    }

    void theRoomsStayClosedWhileNotAuthenticated()
    {
        QVERIFY(!SSocketHTTP::getInstance()->connectedAndAuth());
        popUps()->pushGroupRooms();
        Clock::get()->advance(0);
        QCOMPARE(popUps()->length(), 0);
    }

    void viewsFollowTheirControllersOnTheLayer()
    {
        // Declared first and so destroyed last: the layer and the component go before the engine
        // that made them.
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        ArtLibrary::getInstance()->setEngine(&engine);
        QQmlComponent component(&engine);
        component.setData("import Tidewarden\nPopUpLayer { width: 960; height: 540 }", QUrl());
        QQuickWindow window;
        QScopedPointer<PopUpLayer> layer(qobject_cast<PopUpLayer*>(component.create()));
        QVERIFY2(layer, qPrintable(component.errorString()));
        layer->setParentItem(window.contentItem());
        QCOMPARE(PopUpLayer::current(), layer.data());

        GroupPopUpSmall* toast = small()->small(ICON, QStringLiteral("12"));
        Clock::get()->advance(ToastQueue::SHOW_NEXT_DELAY_MS);
        QQuickItem* toastView = layer->viewOf(toast);
        QVERIFY(toastView);
        // No iconStatus() call here: the view loads the picture from the resources and reports it.
        QVERIFY(toast->iconLoaded());
        QVERIFY(!toast->iconFailed());

        auto* picture = new MovieClip();
        picture->setProperty("implicitWidth", 80);
        picture->setProperty("implicitHeight", 80);
        GroupPopUp* dialog = popUps()->dialog(
            {.text = QStringLiteral("A long message that wraps onto more lines than one."), .imageLeft = picture});
        Clock::get()->advance(0);
        QQuickItem* dialogView = layer->viewOf(dialog);
        QVERIFY(dialogView);
        // The view takes the picture into its own item while the dialog is shown; after ok() the
        // picture is a child of the dialog, so it does not go with the view.
        QCOMPARE(picture->parentItem()->objectName(), QStringLiteral("groupLeft"));
        // The view's implicit size decides the controller's size, and the dialog is then centred
        // on 480, half the layer's width, with its scale counted in.
        QCOMPARE(dialog->width(), dialogView->implicitWidth());
        QCOMPARE(dialog->height(), dialogView->implicitHeight());
        QVERIFY(qFuzzyCompare(dialog->x(), 480 - dialog->width() / 2 * dialog->scaleX()));
        QCOMPARE(dialogView->x(), dialog->x());
        // Focus can be active only in an active window, and this one is never shown, so focus is
        // asked for only when the window is active.
        QVERIFY(dialogView->hasActiveFocus() || !window.isActive());
        QVERIFY2(toastView->z() > dialogView->z(), "the toast lies above the modal pop-up shown after it");

        dialog->ok();
        QVERIFY(!layer->viewOf(dialog));
        QCOMPARE(picture->parent(), dialog);
        small()->removeAll();
        QVERIFY(!layer->viewOf(toast));
        // Takes the engine back from the shared library before it goes out of scope with this
        // function.
        ArtLibrary::getInstance()->setEngine(nullptr);
    }
};

QTEST_MAIN(TestToasts)
#include "tst_toasts.moc"
