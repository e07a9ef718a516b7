/*
 * Drives a running client through tournament states sent by a fake peer and checks which parts are
 * then visible. The peer's pushes set the tournament, the test sets the player's standing straight
 * on the singletons, and show() puts a pop-up on the screen and hands back its view for the
 * checks. Time is a stepped clock, so count-downs and animations move when a test advances it. The
 * client starts once for the whole run, so init() clears the pop-ups that the previous test left
 * behind.
 */
#include "FakeServer.h"
#include "ScreenClient.h"
#include "Screenshots.h"
#include "TimeScale.h"

#include "CustomPreloader.h"
#include "components/ColorAdjust.h"
#include "components/lobby/tournament/ButtonPlayTournamentSkin.h"
#include "components/lobby/tournament/GroupBecomeLeader.h"
#include "components/lobby/tournament/GroupNotLeader.h"
#include "components/lobby/tournament/GroupTournament.h"
#include "components/lobby/tournament/GroupTournamentFinished.h"
#include "components/lobby/tournament/GroupTournamentWin.h"
#include "components/popups/PopUpLayer.h"
#include "components/popups/SPopUps.h"
#include "connections/servers/STops.h"
#include "connections/servers/Top.h"
#include "connections/servers/TopItem.h"
#include "global/LocalStore.h"
#include "global/SGlobal.h"
#include "lobby/SLobby.h"
#include "locals/SLocals.h"
#include "platform/AnimationDriver.h"
#include "platform/Clock.h"
#include "platform/Tweens.h"
#include "sockets/SSocketHTTP.h"
#include "TidewardenProfile.h"
#include "tidewarden.h"
#include "tournament/STournament.h"
#include "userinfo/UserInfoGorm.h"

#include <QJsonArray>
#include <QQuickWindow>
#include <QtTest>

namespace {
constexpr int TOURNAMENT_ID = 3;
// fillTop() indexes this list by place, which starts at 1, so "Brask" holds place 1 and "Marlowe"
// place 2.
const char* const NAMES[] = {"Corvina", "Brask", "Marlowe", "Tidebreaker"};
}

// The tournament's window, its lobby button and its result and leader pop-ups in the client's
// real window, against a peer that serves the real dictionary files. With TW_SCREENSHOTS set to
// a folder, each is also saved there as a picture (run under Xvfb with QT_QPA_PLATFORM=xcb to see
// the real window).
class TestTournamentShots : public QObject
{
    Q_OBJECT

private:
    FakeServer _server;

    tidewarden* profile() { return tidewarden::getInstance(); }
    SPopUps* popUps() { return SPopUps::getInstance(); }
    QQuickItem* viewOf(QObject* popUp) { return PopUpLayer::current()->viewOf(qobject_cast<PopUp*>(popUp)); }
    // QVERIFY returns from this helper alone: a failed picture marks the test as failed, but the
    // caller runs on to its next line.
    void save(const QString& name) { QVERIFY(saveScreenshot(profile()->window(), name)); }

    // A round trip to the peer and back. The request goes out after the push, so by the time its
    // answer is in, the client has had the pushed message too, and the callers can check its
    // effects at once.
    void sync()
    {
        bool answered = false;
        SSocketHTTP* socket = SSocketHTTP::getInstance();
        socket->addListener(QStringLiteral("testSync"), this, [&answered](const SocketEvent&) { answered = true; });
        socket->call(QStringLiteral("testSync"));
        QTRY_VERIFY(answered);
        socket->removeListeners(this);
    }

    void push(const QString& method, const QJsonValue& params)
    {
        _server.push(method, params);
        sync();
    }

    // Moves a time relative to the client's clock back by the local zone. In a zone three hours
    // ahead of UTC, inMs 60000 gives now + 60000 - 10800000. A negative inMs gives a moment in the
    // past.
    static double serverMs(qint64 inMs)
    {
        const qint64 now = Clock::get()->nowMs();
        return double(now + inMs - QDateTime::fromMSecsSinceEpoch(now).offsetFromUtc() * 1000LL);
    }

    void setTournament(qint64 beginInMs, qint64 endInMs)
    {
        QJsonArray prizes;
        // Only the first pair names its type; the other braces take theirs from it. The order is
        // the order of the places: 5000 is the first prize.
        for (const auto& [money, weight] : {std::pair{5000, 5}, {2500, 3}, {1000, 2}})
            prizes.append(QJsonObject{{"money", money}, {"jackpotWeight", weight}, {"note", ""}});
        push(QStringLiteral("setTournaments"),
             QJsonArray{QJsonObject{{"id", TOURNAMENT_ID},
                                    {"name", R"({"en_US":"Harbour Cup","ru_RU":"Кубок гавани"})"},
                                    {"fee", 500},
                                    {"startMoney", 500},
                                    {"rejoinFeeRise", 0.5},
                                    {"beginTime", serverMs(beginInMs)},
                                    {"endTime", serverMs(endInMs)},
                                    {"prizes", prizes},
                                    {"isActive", true}}});
        // The jackpot travels in a message of its own, sent after the tournament it belongs to.
        push(QStringLiteral("updateJackpot"), QJsonArray{13900});
    }

    // Places 1 and 2 of the tournament's top are held; place 3 waits for a player.
    void fillTop()
    {
        Top* top = STops::getInstance()->push(TOURNAMENT_ID);
        for (int place = 1; place <= 2; ++place) {
            TopItem* slot = top->getItemByPlace(place);
            slot->setUserInfo(new UserInfoGorm(50000 + place, QString::fromLatin1(NAMES[place]), {}, {}, slot));
            // Gives 2300 for place 1 and 1400 for place 2, so the scores fall as the place number
            // grows.
            slot->setMoney(3200 - 900 * place);
            slot->setVip(place == 1);
        }
        // The slots were filled by hand and not by a message, so the tournament is told to read
        // the top again.
        STournament::getInstance()->updateTop();
    }

    // Pushes the pop-up, lets what is due now run, then gives it one second on the stepped clock.
    // Returns null when there is no view or when the view reaches outside the 960 by 640 window
    // that initTestCase() asks for, so a caller's check for null also covers the layout.
    QQuickItem* show(QObject* popUp)
    {
        popUps()->push(popUp);
        Clock::get()->advance(0);
        Clock::get()->advance(1000);
        QQuickItem* view = viewOf(popUp);
        if (!view)
            return nullptr;
        const QRectF box = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
        if (box.top() < 0 || box.bottom() > 640 || box.left() < 0 || box.right() > 960)
            return nullptr;
        return view;
    }

    // Searches depth first through the visual children, the root included, and returns the first
    // match or null. It finds an item by its class, while child() finds one by its object name.
    template <class T>
    static T* findItem(QQuickItem* root)
    {
        if (auto* found = qobject_cast<T*>(root))
            return found;
        for (QQuickItem* child : root->childItems()) {
            if (T* found = findItem<T>(child))
                return found;
        }
        return nullptr;
    }

    static QQuickItem* child(QQuickItem* view, const char* name)
    {
        return view->findChild<QQuickItem*>(QString::fromLatin1(name));
    }

private slots:
    void initTestCase()
    {
        // sync() waits for this answer, so the handler has to be there before the first push.
        _server.onRequest(QStringLiteral("testSync"), [](const QJsonObject&) { return QJsonValue(true); });
        startClient(_server, QSize(960, 640));
        signInOnSteppedClock(_server, 1234567);
        push(QStringLiteral("updateMoney"), QJsonArray{QJsonObject{{"money", 9500}, {"entry_count", 4}}});
    }

    // Runs before each test and each data row. Stepping the clock over the pause that follows a
    // removal lets the next pop-up come up without delay.
    void init()
    {
        popUps()->removeAll();
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);
    }

    void theLobbyButtonCountsDownThenShowsTheJackpot()
    {
        // Two days, 3 hours, 25 minutes and 9 seconds ahead. The hours above two full days keep
        // the days cell at "2" while the wait below steps the clock.
        setTournament(2 * 86400000LL + 3 * 3600000LL + 25 * 60000LL + 9000, 5 * 86400000LL);
        // The views of the main group are built once the progress screen is drawn; the lobby is
        // built under the progress screen, which leaves in its own time.
        QTRY_VERIFY_WITH_TIMEOUT(profile()->screensReady(), TimeScale::ms(10000));
        auto* skin = findItem<ButtonPlayTournamentSkin>(profile()->window()->contentItem());
        QVERIFY(skin);
        // The condition steps the clock itself: the progress screen leaves on stepped time, so
        // waiting alone would not bring the button into view.
        QVERIFY(QTest::qWaitFor([skin] {
            Clock::get()->advance(100);
            return skin->isVisible();
        }, TimeScale::ms(10000)));
        QCOMPARE(skin->labelText(), SLocals::getInstance()->text(QStringLiteral("buttonTournamentTimeToStart")));
        QCOMPARE(skin->textTimeDays(), QStringLiteral("2"));
        QVERIFY(child(skin, "groupTimer")->isVisible());
        QVERIFY(!child(skin, "listJackpot")->isVisible());
        Clock::get()->advance(1000);
        save(QStringLiteral("lobby-tournament-begin"));

        // The start now lies a minute in the past, so the same button has to change from the
        // count-down to the jackpot as soon as the push is handled.
        setTournament(-60000, 86400000LL + 4 * 3600000LL);
        QCOMPARE(skin->labelText(), SLocals::getInstance()->text(QStringLiteral("buttonTournamentJackpot")));
        QVERIFY(child(skin, "listJackpot")->isVisible());
        QVERIFY(!child(skin, "groupTimer")->isVisible());
        Clock::get()->advance(1000);
        save(QStringLiteral("lobby-tournament-run"));
    }

    void theWindowBeforeJoiningAndAfter()
    {
        setTournament(-60000, 86400000LL + 4 * 3600000LL + 30 * 60000LL);
        fillTop();
        STournament::getInstance()->setJoined(false);
        QQuickItem* view = show(new GroupTournament());
        QVERIFY2(view, "the window on the screen");
        QVERIFY(child(view, "buttonJoin")->isVisible());
        QVERIFY(!child(view, "buttonPlay")->isVisible());
        // Three prizes: places 4 and 5 take no room.
        int rows = 0;
        for (QQuickItem* row : child(view, "list")->childItems())
            rows += row->height() > 0 ? 1 : 0;
        QCOMPARE(rows, 3);
        save(QStringLiteral("tournament-join"));

        popUps()->removeAll();
        // Money, place and the joined flag are set before the second window is made, so it opens
        // in the joined state.
        SLobby::getInstance()->userInfo()->setTournamentMoney(1800);
        SLobby::getInstance()->userInfo()->setTournamentPlace(3);
        STournament::getInstance()->setJoined(true);
        view = show(new GroupTournament());
        QVERIFY(view);
        QVERIFY(!child(view, "buttonJoin")->isVisible());
        QVERIFY(child(view, "buttonPlay")->isVisible());
        save(QStringLiteral("tournament-play"));
    }

    // The last column lists the buttons expected to be both visible and flashing. The ended row
    // expects neither, though the player has joined.
    void theOpeningFlashRunsOnTheButtonsOnShowOnly_data()
    {
        QTest::addColumn<bool>("joined");
        QTest::addColumn<qint64>("endInMs");
        QTest::addColumn<QStringList>("flashing");
        QTest::newRow("not joined") << false << 3600000LL << QStringList{"buttonJoin"};
        QTest::newRow("joined") << true << 3600000LL << QStringList{"buttonPlay"};
        QTest::newRow("ended") << true << -1000LL << QStringList{};
    }

    // A hidden button's flash has the window redrawn at full rate with nothing to see.
    void theOpeningFlashRunsOnTheButtonsOnShowOnly()
    {
        QFETCH(bool, joined);
        QFETCH(qint64, endInMs);
        QFETCH(QStringList, flashing);
        // The start is two hours back, so it still comes before the end in the row that ended a
        // second ago.
        setTournament(-7200000, endInMs);
        STournament::getInstance()->setJoined(joined);
        QQuickItem* view = show(new GroupTournament());
        QVERIFY(view);
        for (const char* name : {"buttonJoin", "buttonPlay"}) {
            QQuickItem* button = child(view, name);
            QVERIFY(button);
            const bool flashes = flashing.contains(QString::fromLatin1(name));
            QCOMPARE(button->isVisible(), flashes);
            QCOMPARE(Tweens::hasTweens(button), flashes);
            // A button without a colour adjustment counts as not flashing, so a null here is a
            // valid result for the hidden one.
            const ColorAdjust* adjust = ColorAdjust::find(button);
            QCOMPARE(adjust && adjust->exposure() > 1, flashes);
        }
        // The flash has to end by itself: five seconds later no button may have a tween left.
        Clock::get()->advance(5000);
        for (const char* name : {"buttonJoin", "buttonPlay"})
            QVERIFY(!Tweens::hasTweens(child(view, name)));
    }

    void theResultAndLeaderPopUps_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("win") << "win";
        QTest::newRow("finished") << "finished";
        QTest::newRow("become-leader") << "become-leader";
        QTest::newRow("not-leader") << "not-leader";
    }

    void theResultAndLeaderPopUps()
    {
        QFETCH(QString, kind);
        setTournament(-60000, 3600000);
        fillTop();
        // Only the row for a new leader puts the player at place 2; the other rows put the player
        // at place 6, below both players of the top.
        SLobby::getInstance()->userInfo()->setTournamentMoney(kind == "become-leader" ? 2400 : 700);
        SLobby::getInstance()->userInfo()->setTournamentPlace(kind == "become-leader" ? 2 : 6);
        PopUp* popUp = nullptr;
        if (kind == "win") {
            auto* win = new GroupTournamentWin();
            // The name is a dictionary by language in a JSON string, the form in which
            // setTournament() sends it too.
            win->setTournamentName(QStringLiteral(R"({"en_US":"Harbour Cup"})"));
            win->setMoney(7500);
            win->setPlace(2);
            win->setParticipantCount(12);
            popUp = win;
        } else if (kind == "finished") {
            auto* finished = new GroupTournamentFinished();
            finished->setTournamentName(QStringLiteral(R"({"en_US":"Harbour Cup"})"));
            finished->setPlace(6);
            finished->setParticipantCount(12);
            popUp = finished;
        } else if (kind == "become-leader") {
            popUp = new GroupBecomeLeader();
        } else {
            popUp = new GroupNotLeader();
        }
        QQuickItem* view = show(popUp);
        QVERIFY2(view, "the pop-up on the screen");
        QVERIFY(child(view, "buttonOk")->isVisible());
        QVERIFY(!child(view, "labelText")->property("text").toString().isEmpty());
        save(QStringLiteral("tournament-") + kind);
    }
};

// The class with Q_OBJECT is defined in this source file, so the code that moc generates for it
// has to be included after it.
QTEST_MAIN(TestTournamentShots)
#include "tst_tournamentshots.moc"
