/*
 * Drives the client's real window from pushed server messages: a test sends one through the shared
 * FakeServer, waits until the pop-up, quest list or toast it concerns turns up in its singleton,
 * checks it and saves a picture. The client is started and signed in once, so the window, the
 * profile and the pop-up singletons carry over between tests, and init() empties the pop-ups
 * before each. Two kinds of time are mixed: the tests step Clock by hand with advance(), while
 * qWaitFor, qWait and the QTRY macros wait in real time for messages, pictures and drawing.
 */
#include "FakeServer.h"
#include "ScreenClient.h"
#include "Screenshots.h"

#include "CustomPreloader.h"
#include "components/CC.h"
#include "components/lobby/bonuses/GroupVisitBonus.h"
#include "components/popups/PopUpLayer.h"
#include "components/popups/SPopUps.h"
#include "components/quests/GroupQuests.h"
#include "components/quests/ItemRendererQuest.h"
#include "global/LocalStore.h"
#include "global/ObjectListModel.h"
#include "global/SGlobal.h"
#include "platform/AnimationDriver.h"
#include "platform/Clock.h"
#include "platform/art/ArtLibrary.h"
#include "popupsSmall/GroupPopUpSmall.h"
#include "popupsSmall/SPopUpsSmall.h"
#include "popupsSmall/SPopUpsSmall2.h"
#include "quests/SQuests.h"
#include "sockets/SSocketHTTP.h"
#include "TidewardenProfile.h"
#include "tidewarden.h"

#include <QJsonArray>
#include <QQuickWindow>
#include <QtTest>

namespace {
// Only these files are given to the server, so each name passed to picture() has to be listed here
// too.
const QStringList PICTURES{"quest_play.png", "quest_win.png", "quest_hour.png", "achievement_first_win.png"};

// The quest rows among the items under the root.
int rowsUnder(QQuickItem* root)
{
    // The root itself counts, and the cast gives null for other items. The walk follows
    // childItems(), the visual tree, so a row is found wherever it is drawn under the root,
    // whichever object owns it.
    int rows = qobject_cast<ItemRendererQuest*>(root) ? 1 : 0;
    for (QQuickItem* child : root->childItems())
        rows += rowsUnder(child);
    return rows;
}
}

// The visit bonus, the quests window and an achievement's toast in the client's real window,
// as the server's pushes open them. With TW_SCREENSHOTS set to a folder, each is also saved
// there as a picture (run under Xvfb with QT_QPA_PLATFORM=xcb to see the real window).
class TestBonusScreens : public QObject
{
    Q_OBJECT

private:
    FakeServer _server;

    tidewarden* profile() { return tidewarden::getInstance(); }
    SPopUps* popUps() { return SPopUps::getInstance(); }
    QQuickItem* viewOf(QObject* popUp) { return PopUpLayer::current()->viewOf(qobject_cast<PopUp*>(popUp)); }
    // Once every picture has been drawn.
    void save(const QString& name)
    {
        // The wait is in real time. A check that fails in this helper leaves the helper only: the
        // test is marked as failed but its next lines still run.
        QTRY_VERIFY(!ArtLibrary::getInstance()->picturesLoading());
        QVERIFY(saveScreenshot(profile()->window(), name));
    }

    QString picture(const QString& name) const { return _server.httpBase() + QStringLiteral("/tidewarden/quests/") + name; }

    // The view is inside the window: nothing of it is cut.
    void verifyInsideTheWindow(QQuickItem* view)
    {
        // Mapping the view's own rectangle to the scene takes in the position and scale of its
        // parents. A view exactly as large as the window passes, but one with no width or height
        // fails, since QRectF::contains() rejects an empty rectangle.
        const QRectF box = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
        QVERIFY2(QRectF(QPointF(0, 0), profile()->window()->size()).contains(box), "the pop-up fits the window");
    }

    QJsonObject quest(int id, const QString& icon, const QString& name, int count, int winCount, int status,
                      int prize, double endTime = 0, double vipPrize = 0)
    {
        // The description is JSON text inside a JSON string, keyed by locale. The name is put in
        // without escaping, so it must not hold a quote or a backslash.
        return {{"id", id}, {"iconUri", picture(icon)}, {"description", QStringLiteral(R"({"en_US":"%1?Post?Yes"})").arg(name)},
                {"status", status}, {"count", count}, {"winCount", winCount}, {"moneyPrize", prize},
                {"endTime", endTime}, {"vipPrize", vipPrize}};
    }

private slots:
    void initTestCase()
    {
        // The pictures are registered before the client starts, so they can be served from its
        // first request on. The path must match the one built in picture().
        for (const QString& name : PICTURES)
            QVERIFY(_server.serveContentFile(QStringLiteral("/tidewarden/quests/") + name));
        startClient(_server, QSize(960, 640));
        signInOnSteppedClock(_server, 1234567);
    }

    // Runs before each test, the first included, so pop-ups left by the sign-in or by the test
    // before do not spoil the length and selectedItem() checks.
    void init()
    {
        popUps()->removeAll();
        SPopUpsSmall::getInstance()->removeAll();
        SPopUpsSmall2::getInstance()->removeAll();
        // Lets the pause that follows a removal run out, so it does not hold back the pop-up of
        // the coming test.
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);
    }

    void theVisitBonusOfTheFourthDay()
    {
        _server.push(QStringLiteral("visitBonus"), QJsonArray{901, 0, 4, QJsonArray{100, 200, 300, 400, 500, 750, 1000},
                                                              QJsonArray{0, 0, 1, 0, 1, 0, 2}, 0, 2, 300});
        // The cast stays null until a GroupVisitBonus is the selected pop-up. Stepping by zero in
        // each poll keeps the clock's time where it is, however long the real wait of up to 3000
        // ms takes.
        QVERIFY(QTest::qWaitFor([this] {
            Clock::get()->advance(0);
            return qobject_cast<GroupVisitBonus*>(popUps()->selectedItem());
        }, 3000));
        QQuickItem* view = viewOf(popUps()->selectedItem());
        QVERIFY(view);
        // The size may come after the view itself, and verifyInsideTheWindow() needs a real one.
        QTRY_VERIFY(view->width() > 0);
        verifyInsideTheWindow(view);
        save(QStringLiteral("visitbonus"));
        QQuickItem* list = view->findChild<QQuickItem*>(QStringLiteral("list"));
        QVERIFY(list);
        // mouseClick() takes window coordinates, so the middle of the list is mapped to the scene
        // first. The click must close the pop-up at once, as the next check does not wait.
        QTest::mouseClick(profile()->window(), Qt::LeftButton, {},
                          list->mapToScene(QPointF(list->width() / 2, list->height() / 2)).toPoint());
        QCOMPARE(popUps()->length(), 0);
        QVERIFY(_server.waitForMethod(QStringLiteral("notificationReceived")));
    }

    void theQuestsWindow()
    {
        // The rows differ on purpose: progress of 1 of 3, 0 of 2, 0 of 1 and 5 of 5, three status
        // values, an end time on the third alone and a vipPrize on the second alone.
        _server.push(QStringLiteral("setQuests"),
                     QJsonArray{quest(1, "quest_play.png", "Fight 3 battles", 1, 3, 1, 300),
                                quest(2, "quest_win.png", "Win 2 battles", 0, 2, 0, 500, 0, 86400000),
                                quest(3, "quest_hour.png", "Win a battle within an hour", 0, 1, 1, 1000, 2520000),
                                quest(4, "achievement_first_win.png", "Sink a fleet", 5, 5, 2, 250)});
        QVERIFY(QTest::qWaitFor([] { return SQuests::getInstance()->acQuests()->count() == 4; }, 3000));
        // The push only fills the list; the window is opened here by the test, and only after all
        // four quests have arrived.
        auto* window = qobject_cast<GroupQuests*>(SQuests::getInstance()->show(SQuests::TYPE_SET, SQuests::getInstance()->acQuests()));
        QVERIFY(window);
        Clock::get()->advance(0);
        QQuickItem* view = viewOf(window);
        QVERIFY(view);
        verifyInsideTheWindow(view);
        QTRY_COMPARE(rowsUnder(view), 4);
        // Past the start button's attention flash.
        Clock::get()->advance(8000);
        // The clock step takes no real time, so this gives the window a moment to draw the new
        // state before the picture is taken.
        QTest::qWait(300);
        save(QStringLiteral("quests"));
        QTest::keyClick(profile()->window(), Qt::Key_Escape);
        QCOMPARE(popUps()->length(), 0);
    }

    void anAchievementsToast()
    {
        _server.push(QStringLiteral("newAchievement"),
                     QJsonArray{902, 0, R"({"en_US":"First victory?I won!?Tell them"})", picture("achievement_first_win.png")});
        QVERIFY(QTest::qWaitFor([] { return SPopUpsSmall::getInstance()->length() == 1; }, 3000));
        // The toast counts in length() while it is still queued; the delay has to pass before it
        // is read as the selected one.
        Clock::get()->advance(ToastQueue::SHOW_NEXT_DELAY_MS);
        GroupPopUpSmall* toast = SPopUpsSmall::getInstance()->selectedItem();
        QVERIFY(toast);
        QTRY_VERIFY(toast->iconLoaded());
        QVERIFY(!toast->iconFailed());
        Clock::get()->advance(1000);
        save(QStringLiteral("achievement"));
    }
};

// The Q_OBJECT class is defined in this .cpp, so the moc output has to be included below it for
// the test to link.
QTEST_MAIN(TestBonusScreens)
#include "tst_bonusscreens.moc"
