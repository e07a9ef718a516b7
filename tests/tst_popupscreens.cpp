#include "FakeServer.h"
#include "ScreenClient.h"
#include "Screenshots.h"

#include "components/CC.h"
#include "components/popups/GroupPopUp.h"
#include "components/popups/PopUpLayer.h"
#include "components/popups/SPopUps.h"
#include "components/shop/GroupShop.h"
#include "CustomPreloader.h"
#include "global/LocalStore.h"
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
#include "tidewarden.h"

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

    static void putPicture(CCSlot& slot, const QString& className)
    {
        slot.set(&MovieClip::staticMetaObject, [className] { return ArtLibrary::getInstance()->create(className); });
    }

    QQuickItem* viewOf(QObject* popUp) { return PopUpLayer::current()->viewOf(qobject_cast<PopUp*>(popUp)); }

    void save(const QString& name) { QVERIFY(saveScreenshot(profile()->window(), name)); }

    // The view's centre on the window.
    QPointF centreOf(QQuickItem* view)
    {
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

        startSignedInClient(_server, QSize(960, 540), 1234567);
    }

    void init()
    {
        popUps()->removeAll();
        SPopUpsSmall::getInstance()->removeAll();
        SPopUpsSmall2::getInstance()->removeAll();
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);
    }

    void aServerNoticeOpensTheDialog()
    {
        _server.push(QStringLiteral("notification"),
                     QJsonArray{"The harbour closes for maintenance at 03:00 UTC. Finish your battles before then, captain!"});
        QVERIFY(QTest::qWaitFor([&] { return popUps()->length() == 1; }, 3000));
        Clock::get()->advance(0);
        QQuickItem* view = viewOf(popUps()->selectedItem());
        QVERIFY(view);
        QVERIFY(view->isVisible());
        const QPointF centre = centreOf(view);
        QVERIFY2(qAbs(centre.x() - 480) < 1 && qAbs(centre.y() - 270) < 1, "the dialog is centred on the screen");
        save(QStringLiteral("dialog"));

        profile()->window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(profile()->window()));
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
        QCOMPARE(popUps()->selectedItem(), static_cast<QObject*>(popUp));
        QVERIFY(!viewOf(popUp));
        popUp->close();
        QCOMPARE(popUps()->length(), 0);
    }

    void toastsStandInTheLowerCornersAboveTheModalPopUp()
    {
        const QString icon = QStringLiteral("qrc:/Tidewarden/art/pictures/icon_vip_big.svg");
        GroupPopUpSmall* left = SPopUpsSmall::getInstance()->small(icon, QStringLiteral("3"));
        GroupPopUpSmall* right = SPopUpsSmall2::getInstance()->small(QVariant::fromValue<QObject*>(
            ArtLibrary::getInstance()->create(QStringLiteral("MCChipIcon"))), QStringLiteral("500"), {}, {}, 0);
        Clock::get()->advance(ToastQueue::SHOW_NEXT_DELAY_MS);
        QVERIFY(left->iconLoaded());
        QVERIFY(!left->iconFailed());
        QVERIFY(right->iconLoaded());
        popUps()->error(QStringLiteral("The shot did not reach the server. Try again."));
        Clock::get()->advance(0);
        Clock::get()->advance(1000);
        QQuickItem* leftView = viewOf(left);
        QQuickItem* rightView = viewOf(right);
        QVERIFY(leftView && rightView);
        QVERIFY(leftView->z() > viewOf(popUps()->selectedItem())->z());
        QVERIFY(centreOf(leftView).x() < 480 && centreOf(leftView).y() > 400);
        QVERIFY(centreOf(rightView).x() > 480 && centreOf(rightView).y() > 400);
        save(QStringLiteral("toasts"));
    }
};

QTEST_MAIN(TestPopUpScreens)
#include "tst_popupscreens.moc"
