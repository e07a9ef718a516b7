/*
 * Plays the server's side of a battle and checks what the game screen does with its clocks,
 * dialogs, controls and prepared pictures. One screen with its ships, count-down, two bars and
 * notices is built once and shared by the tests, and each test begins with a fresh startGame.
 * Steps written as text are turned into pushed messages or answered requests, which reach the game
 * model and the screen through the socket; time passes when a test moves the clock. Clocks can
 * also be made on their own, to check their arithmetic without the screen. The singletons keep
 * their values between tests, so what a test changes has to be put back, and the test that closes
 * the connection has to stay last.
 */
#include "Cells.h"
#include "GShip.h"
#include "GShipN.h"
#include "GOpponentShips.h"
#include "GShips.h"
#include "MarkerPool.h"
#include "LobbyWire.h"
#include "components/popups/GroupPopUp.h"
#include "components/popups/SPopUps.h"
#include "components/shop/SProducts.h"
#include "components/userinfo/GroupUserInfo.h"
#include "game/GroupGame.h"
#include "game/GroupGameBg.h"
#include "game/GroupGameResult.h"
#include "game/GroupTimer.h"
#include "game/GroupTimerDigits.h"
#include "game/SChat.h"
#include "game/SGame.h"
#include "global/SGlobal.h"
#include "lobby/SLobby.h"
#include "logs/SLogs.h"
#include "platform/Clock.h"
#include "platform/EnterFrame.h"
#include "platform/Random.h"
#include "platform/Tweens.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/MovieClip.h"
#include "platform/art/SoundAsset.h"
#include "sockets/SSocketHTTP.h"
#include "sounds/SSounds.h"
#include "TidewardenProfile.h"
#include "tidewarden.h"
#include "tournament/STournament.h"
#include "userinfo/UserInfoGorm.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>
#include <limits>
#include <memory>

namespace {
constexpr double SELF = LobbyWire::PLAYER_UID;
constexpr double RIVAL = 88002;
constexpr int GAME_ID = 31;
constexpr int OTHER_GAME_ID = 32;
constexpr int TURN_MS = 30000;
// The side when neither bar runs. It differs from both sides of the board, 0 for the own and 1 for
// the opponent's, so verifyRunningSide then expects both bars hidden and stopped.
constexpr int NONE = -1;
// A clock that has not been given a turn time holds NaN, so this puts it back into that condition.
const double UNSET = std::numeric_limits<double>::quiet_NaN();

QJsonObject named(double id, const QString& name)
{
    return {{"id", id}, {"name", name}};
}

// The last step of a full turn's count-down that still shows 3; the next one, a frame later, shows 2.
constexpr int LAST_STEP_AT_THREE_MS = 27000;

SGame* game()
{
    return SGame::getInstance();
}

int frameOf(const GroupTimer& bar)
{
    return bar.mcProgress()->currentFrame();
}

QStringList queuedClasses()
{
    QStringList names;
    for (QObject* popUp : SPopUps::getInstance()->queued())
        names << QString::fromUtf8(popUp->metaObject()->className());
    return names;
}

// Counts the starts of a sound from now on, whichever clock or button plays it, because the asset
// is shared by name. The parent owns the spy: with a clock as parent it goes with the clock, with
// the test object it stays until deleted.
QSignalSpy* spySound(const QString& name, QObject* parent)
{
    auto* spy = new QSignalSpy(ArtLibrary::getInstance()->sound(name), &SoundAsset::started);
    spy->setParent(parent);
    return spy;
}

QJsonObject restoredGame(const QJsonValue& state, bool single = false)
{
    QJsonObject result{
        {"id", GAME_ID},
        {"bet", 100},
        {"turnTimeout", TURN_MS},
        {"players", QJsonArray{named(SELF, "Corvina"), named(RIVAL, "Brask")}},
    };
    // An undefined state leaves the key out of the answer altogether, which is a case of its own
    // in the tests of restored games.
    if (!state.isUndefined())
        result.insert("state", state);
    // A prize and win points are all that sets a single game apart from a game of two in these
    // answers.
    if (single) {
        result.insert("prize", 200);
        result.insert("winPoints", 50);
    }
    return result;
}

// Finds the first cell of the own board that holds the code, as an index into the flat list that
// opponentFire uses. It is -1 when no cell holds it, so the board needs its fleet before a ship's
// cell is asked for.
int indexHolding(int code)
{
    const Cells::Codes& codes = game()->cells().arShips();
    for (int index = 0; index < Cells::COUNT; ++index) {
        if (codes[size_t(index)] == code)
            return index;
    }
    return -1;
}
}

// The game screen's turn clocks (the two bars and the count-down with its warning and its
// automatic deployment), their wiring by the battle messages and the authentication answer, the
// screen's share of the diagnostics, the leave dialog, the training game and the controls.
class TestGameScreen : public QObject
{
    Q_OBJECT

private:
    LobbyWire _wire;
    QQuickWindow _window;
    // The screen belongs to the test object and the items below to the window's content item. The
    // screen gets them through its setters in initTestCase.
    GroupGame* _screen = nullptr;
    GShips* _ships = nullptr;
    GroupTimerDigits* _countdown = nullptr;
    GroupTimer* _bar0 = nullptr;
    GroupTimer* _bar1 = nullptr;
    QQuickItem* _notices = nullptr;
    int _notificationId = 500;

    // The player listed first has the first shot, so the order of the array decides whose turn it
    // is once both fleets are out. A turnTimeout of 0 is allowed and leaves the clocks unable to
    // start.
    void newGame(double firstPlayer = SELF, double turnTimeout = TURN_MS, const QJsonObject& rival = named(RIVAL, "Brask"))
    {
        const QJsonObject self = named(SELF, "Corvina");
        _wire.push("startGame", QJsonArray{QJsonObject{
                                    {"id", GAME_ID},
                                    {"bet", 100},
                                    {"turnTimeout", turnTimeout},
                                    {"players", firstPlayer == SELF ? QJsonArray{self, rival} : QJsonArray{rival, self}},
                                }});
    }

    int deploysSent()
    {
        // Requests may still be on their way to the server, so they are flushed before counting.
        // The server also keeps those of earlier tests, which is why callers compare two counts
        // instead of expecting a fixed number.
        _wire.flush();
        return int(_wire.server.receivedMessages("deployShips").size());
    }

    QJsonObject resultPlayer(double id, int status)
    {
        return {{"id", id}, {"name", id == SELF ? "Corvina" : "Brask"}, {"status", status}, {"money", 100},
                {"points", 10}, {"vip", false}, {"elo", 1200}};
    }

    // One message of the battle, as the server sends it or answers the client's request.
    void act(const QString& step)
    {
        // Steps are matched by their text. Some carry data in it: "fire 2" is answered with 2, and
        // the endings "this game" and "another game" choose the id that is sent.
        SSocketHTTP* socket = SSocketHTTP::getInstance();
        if (step == "startGame") {
            newGame(SELF);
        } else if (step == "startGame, the rival first") {
            newGame(RIVAL);
        } else if (step == "deployShips") {
            _screen->clickDeploy();
            _wire.answer("deployShips", true);
        } else if (step == "opponentDeployFinished") {
            _wire.push("opponentDeployFinished", QJsonArray());
        } else if (step.startsWith("fire ")) {
            // The request is sent straight through the socket and not by a click on the board, so
            // the model has to be told first which cell the coming answer is about.
            game()->setFireIndex(44);
            socket->call("fire", QJsonArray{44});
            if (step == "fire error")
                _wire.answerError("fire", 500);
            else
                _wire.answer("fire", step.section(' ', 1).toInt());
        } else if (step == "opponentFire on water") {
            // The cell is looked up on the board as it stands now, so the shot hits or misses
            // without the test knowing where the ships lie.
            _wire.push("opponentFire", QJsonArray{indexHolding(Cells::CELL_EMPTY)});
        } else if (step == "opponentFire on a ship") {
            _wire.push("opponentFire", QJsonArray{indexHolding(Cells::CELL_SHIP)});
        } else if (step == "startSingleGame") {
            socket->call("startSingleGame", QJsonArray{100});
            _wire.answer("startSingleGame", QJsonObject());
        } else if (step.startsWith("gameResult ")) {
            // Any ending other than "this game" sends the id of a game the client is not in, whose
            // result must leave the clocks alone.
            const int id = step.endsWith("this game") ? GAME_ID : OTHER_GAME_ID;
            _wire.push("gameResult", QJsonArray{++_notificationId, 0, id, resultPlayer(SELF, 1), resultPlayer(RIVAL, 0)});
        } else if (step.startsWith("singleGameResult ")) {
            const int id = step.endsWith("this game") ? GAME_ID : OTHER_GAME_ID;
            _wire.push("singleGameResult", QJsonArray{++_notificationId, id});
        } else if (step.startsWith("notification ")) {
            // Set on each notification, so a step without the word "entered" also takes the player
            // out of the tournament.
            STournament::getInstance()->setEntered(step.contains("entered"));
            const QString text = step.contains("finished") ? SLobby::TOURNAMENT_FINISHED : QStringLiteral("maintenance soon");
            _wire.push("notification", QJsonArray{text});
        } else {
            // Ends this step alone; the test is marked as failed, and a misspelt step cannot pass
            // as one that did nothing.
            QFAIL(qPrintable("unknown step " + step));
        }
    }

    // A bar has to be visible exactly when it runs. The count-down is checked apart from the side
    // because it can stand still while a bar runs on, as after the automatic deployment.
    void verifyRunningSide(int side, bool countdownRuns)
    {
        QCOMPARE(_bar0->isVisible(), side == GroupGame::OWN_SIDE);
        QCOMPARE(_bar0->isRunning(), side == GroupGame::OWN_SIDE);
        QCOMPARE(_bar1->isVisible(), side == GroupGame::OPPONENT_SIDE);
        QCOMPARE(_bar1->isRunning(), side == GroupGame::OPPONENT_SIDE);
        QCOMPARE(_countdown->isRunning(), countdownRuns);
    }

    void addNotice()
    {
        auto* notice = new QQuickItem(_notices);
        notice->setObjectName("notice");
    }

    std::unique_ptr<GroupTimer> newBar(double time)
    {
        auto bar = std::make_unique<GroupTimer>();
        bar->setTime(time);
        return bar;
    }

    std::unique_ptr<GroupTimerDigits> newCountdown(double time)
    {
        auto countdown = std::make_unique<GroupTimerDigits>();
        countdown->setTime(time);
        return countdown;
    }

    // Null both for an empty queue and when the newest pop-up is of another class. Callers compare
    // queuedClasses first, so a wrong pop-up shows up by name.
    GroupPopUp* lastDialog()
    {
        const QList<QObject*> queued = SPopUps::getInstance()->queued();
        return queued.isEmpty() ? nullptr : qobject_cast<GroupPopUp*>(queued.last());
    }

private slots:
    void initTestCase()
    {
        _wire.start();
        // Frames come by hand from here on, so that the steps of a clock can be counted exactly.
        EnterFrame::get()->useManual();
        // Several tests count the starts of the warning and of the click, so sounds have to be on.
        SSounds::getInstance()->setDisabled(false);
        _window.resize(730, 537);
        QQuickItem* stage = _window.contentItem();
        _screen = new GroupGame(this);
        _ships = new GShips(stage);
        _ships->setPosition({12, 130});
        _countdown = new GroupTimerDigits(stage);
        _bar0 = new GroupTimer(stage);
        _bar1 = new GroupTimer(stage);
        _notices = new QQuickItem(stage);
        _screen->setGShips(_ships);
        _screen->setGroupTimer(_countdown);
        _screen->setGroupTimer0(_bar0);
        _screen->setGroupTimer1(_bar1);
        _screen->setGroupPopUpsSmall(_notices);
    }

    void init()
    {
        Random::get()->script({});
        // Each test therefore begins in a two-player game with the player to shoot first, a turn
        // of 30000 ms, neither fleet sent and the clocks stopped.
        newGame();
    }

    void cleanup()
    {
        // These flags live in singletons and would reach the next test: an entered tournament
        // changes what a notification does, and training changes the leave dialog and the
        // diagnostics.
        STournament::getInstance()->setEntered(false);
        game()->setTraining(false);
        // A clock left running could still play its warning or send the fleet during the next
        // test.
        _screen->stopTimers();
        _wire.emptyPopUps();
        // childItems returns a copy of the list, so items can be deleted while it is walked.
        qDeleteAll(_notices->childItems());
    }

    void theCountdownGetsTheShipsWhicheverComesFirst()
    {
        // A count-down set before the ships has none until they come, and one set after them gets
        // them at once. Both orders matter because nothing fixes which setter is called first.
        GroupGame screen;
        GroupTimerDigits countdown;
        screen.setGroupTimer(&countdown);
        QCOMPARE(countdown.gShips(), nullptr);
        screen.setGShips(_ships);
        QCOMPARE(countdown.gShips(), _ships);
        GroupTimerDigits later;
        screen.setGroupTimer(&later);
        QCOMPARE(later.gShips(), _ships);
    }

    void theBarsStartValues_data()
    {
        // "time" is the whole turn and "ms" what is left of it at the start. An ms of -1 asks for
        // the whole turn, while another negative value such as -5 counts as nothing left and
        // starts nothing.
        QTest::addColumn<double>("time");
        QTest::addColumn<double>("ms");
        QTest::addColumn<double>("progress");
        QTest::addColumn<int>("frame");
        QTest::addColumn<bool>("runs");
        // Before each start the bar stands at 0.4 (frame 200), stopped.
        QTest::newRow("the full time") << 30000.0 << -1.0 << 1.0 << 500 << true;
        QTest::newRow("half of it") << 30000.0 << 15000.0 << 0.5 << 250 << true;
        QTest::newRow("more than the time starts full") << 30000.0 << 45000.0 << 1.0 << 500 << true;
        // The time left is cut to 30000 but divided by the uncut 30000.9, which gives a little
        // under 1. Times 500 that is 499.98, cut to frame 499.
        QTest::newRow("the full time cut to a whole number") << 30000.9 << -1.0 << 30000 / 30000.9 << 499 << true;
        // 30 of 30000 is 0.001, and times 500 that is 0.5, which is cut to 0. Frames count from 1,
        // so the bar shows frame 1.
        QTest::newRow("a moment left") << 30000.0 << 30.0 << 0.001 << 1 << true;
        QTest::newRow("time unset") << UNSET << -1.0 << 0.4 << 200 << false;
        QTest::newRow("time unset, ms given") << UNSET << 20000.0 << 0.4 << 200 << false;
        QTest::newRow("a turn time of 0") << 0.0 << -1.0 << 0.4 << 200 << false;
        QTest::newRow("a turn time of 0, ms given") << 0.0 << 20000.0 << 0.4 << 200 << false;
        QTest::newRow("no time left") << 30000.0 << 0.0 << 0.4 << 200 << false;
        QTest::newRow("less than nothing left") << 30000.0 << -5.0 << 0.4 << 200 << false;
    }

    void theBarsStartValues()
    {
        QFETCH(double, time);
        QFETCH(double, ms);
        QFETCH(double, progress);
        QFETCH(int, frame);
        QFETCH(bool, runs);
        // 4000 of 10000 puts the bar at 0.4 before the start under test. A refused start shows in
        // that value staying as it is, with the bar stopped.
        auto bar = newBar(10000);
        bar->start(4000);
        bar->stop();
        QCOMPARE(frameOf(*bar), 200);
        bar->setTime(time);
        bar->start(ms);
        QCOMPARE(bar->progress(), progress);
        QCOMPARE(frameOf(*bar), frame);
        QCOMPARE(bar->isRunning(), runs);
    }

    void theBarFallsLinearlyAndShowsEveryStep()
    {
        auto bar = newBar(TURN_MS);
        QList<QPair<double, int>> steps;
        connect(bar.get(), &GroupTimer::progressChanged, this, [&] { steps.append({bar->progress(), frameOf(*bar)}); });
        // Kept to work out the time that really passed, from which the expected progress is
        // computed below.
        const qint64 begin = Clock::get()->nowMs();
        bar->start();
        _wire.advance(TURN_MS / 2);
        const double elapsed = double(Clock::get()->nowMs() - begin);
        QVERIFY(std::abs(bar->progress() - 0.5) <= double(Tweens::FRAME_MS) / TURN_MS);
        // Progress moves in whole frame steps: the elapsed time is cut down to a multiple of
        // FRAME_MS before it is taken from the full bar, so between two frames the bar stands
        // slightly too high.
        QCOMPARE(bar->progress(), 1 - std::floor(elapsed / Tweens::FRAME_MS) * Tweens::FRAME_MS / TURN_MS);
        _wire.advance(TURN_MS / 2);
        QVERIFY(!bar->isRunning());
        QCOMPARE(bar->progress(), 0.0);
        QCOMPARE(frameOf(*bar), 1);
        QCOMPARE(steps.size(), TURN_MS / Tweens::FRAME_MS + 1);
        // The picture's frame follows from the progress at each step, cut down and held at 1 or
        // more: 0.5 gives 250, and 0 gives 1. Since each progress has to be smaller than the one
        // before, a value signalled twice would fail here.
        for (int i = 0; i < steps.size(); ++i) {
            QCOMPARE(steps[i].second, std::max(1, int(steps[i].first * GroupTimer::FRAMES)));
            if (i > 0)
                QVERIFY(steps[i].first < steps[i - 1].first);
        }
    }

    void aBarStartedWithMoreThanTheTimeRunsTheWholeGivenTime()
    {
        auto bar = newBar(10000);
        // The bar starts full since it cannot show more, but the 20 s are not shortened. It falls
        // from 1 to 0 over those 20 s, so it is at 0.5 after 10 s and does not wait at full for
        // the extra time.
        bar->start(20000);
        QCOMPARE(bar->progress(), 1.0);
        _wire.advance(10000);
        QVERIFY(bar->isRunning());
        QCOMPARE(bar->progress(), 0.5);
        QCOMPARE(frameOf(*bar), 250);
        _wire.advance(10000);
        QVERIFY(!bar->isRunning());
        QCOMPARE(bar->progress(), 0.0);
    }

    // The waiting screen draws the far boats 12 times a second; a bar moving between their frames
    // would make the window draw more often than they do.
    void aPacedBarMovesOnlyOnThePacesFramesWhileItPlays()
    {
        // 24 frames at 12 a second make a loop of two seconds, with about 83 ms between frames,
        // much further apart than the bar's own steps.
        MovieClip pace;
        pace.setTotalFrames(24);
        pace.setFrameRate(12);
        pace.play();
        auto bar = newBar(TURN_MS);
        bar->setPace(&pace);
        QList<qint64> paceFramesAt;
        QList<qint64> barMovesAt;
        connect(&pace, &MovieClip::frameEntered, this, [&] { paceFramesAt.append(Clock::get()->nowMs()); });
        connect(bar->mcProgress(), &MovieClip::currentFrameChanged, this, [&] { barMovesAt.append(Clock::get()->nowMs()); });
        bar->start();
        QCOMPARE(frameOf(*bar), GroupTimer::FRAMES);
        // The start puts the bar on its full frame at once, without waiting for the pace. That
        // move is dropped, so the times compared below belong to the running bar.
        barMovesAt.clear();
        _wire.advance(TURN_MS / 10);
        // Makes sure there is something to compare: a bar that stood still would pass the loop
        // below without a single check.
        QVERIFY(barMovesAt.size() > 10);
        for (const qint64 at : std::as_const(barMovesAt))
            QVERIFY2(paceFramesAt.contains(at), qPrintable(QString("the bar moved at %1 ms, between frames of its pace").arg(at)));
        QCOMPARE(frameOf(*bar), std::max(1, int(bar->progress() * GroupTimer::FRAMES)));

        // Half a step is added so that the pace stops off the bar's own frames. Once it stops
        // there are no more pace frames to wait for: the bar has to catch up with its progress at
        // once and then move by itself again.
        _wire.advance(Tweens::FRAME_MS * 5 / 2);
        pace.stop();
        QCOMPARE(frameOf(*bar), std::max(1, int(bar->progress() * GroupTimer::FRAMES)));
        _wire.advance(Tweens::FRAME_MS * 3);
        QCOMPARE(frameOf(*bar), std::max(1, int(bar->progress() * GroupTimer::FRAMES)));
    }

    void aPacedCountdownChangesItsSecondsOnlyOnThePacesFrames()
    {
        MovieClip pace;
        pace.setTotalFrames(24);
        pace.setFrameRate(12);
        pace.play();
        auto countdown = newCountdown(TURN_MS);
        countdown->setPace(&pace);
        QList<qint64> paceFramesAt;
        QList<qint64> changesAt;
        connect(&pace, &MovieClip::frameEntered, this, [&] { paceFramesAt.append(Clock::get()->nowMs()); });
        // intTime is the count itself and shownTime the number on show. With a pace set, the shown
        // number waits for the next frame of the pace, so its signal is the one timed here.
        connect(countdown.get(), &GroupTimerDigits::shownTimeChanged, this, [&] { changesAt.append(Clock::get()->nowMs()); });
        countdown->start();
        QCOMPARE(countdown->shownTime(), TURN_MS / 1000);
        changesAt.clear();
        // 29 right after the start (the whole seconds are cut down), then 28, 27 and 26.
        _wire.advance(3500);
        QCOMPARE(changesAt.size(), 4);
        for (const qint64 at : std::as_const(changesAt))
            QVERIFY2(paceFramesAt.contains(at), qPrintable(QString("the seconds changed at %1 ms, between frames of the pace").arg(at)));
        QCOMPARE(countdown->shownTime(), countdown->intTime());
    }

    // One bar is handed over before the background and the other two clocks after it. Both ways
    // must end with the far boats as the pace, whichever part of the screen is built first.
    void theGameScreenPacesItsClocksOnTheFarBoats()
    {
        GroupGame screen;
        GroupGameBg background;
        GroupTimer bar0;
        GroupTimer bar1;
        GroupTimerDigits countdown;
        screen.setGroupTimer0(&bar0);
        screen.setGroupGameBg(&background);
        screen.setGroupTimer1(&bar1);
        screen.setGroupTimer(&countdown);
        QVERIFY(background.shipsBack());
        QCOMPARE(bar0.pace(), background.shipsBack());
        QCOMPARE(bar1.pace(), background.shipsBack());
        QCOMPARE(countdown.pace(), background.shipsBack());
    }

    void aStopLeavesTheBarWhereItStands()
    {
        auto bar = newBar(10000);
        // After 4 of the 10 seconds the progress is 0.6, which is frame 300. A stop keeps that
        // value and does not empty or refill the bar.
        bar->start();
        _wire.advance(4000);
        bar->stop();
        const double progress = bar->progress();
        const int frame = frameOf(*bar);
        QCOMPARE(frame, 300);
        _wire.advance(4000);
        QCOMPARE(bar->progress(), progress);
        QCOMPARE(frameOf(*bar), frame);
    }

    void theCountdownsStartValues_data()
    {
        // The seconds on show are the milliseconds left, divided by 1000 and cut down, so 29999.7
        // shows 29. Unlike the bar, the count-down is not capped by the turn time: 20000 ms of a
        // 10000 ms turn shows 20. The warning belongs to the moment when 15000 ms are left, so a
        // start at exactly 15000 still has it pending, and one at 14999 has already missed it.
        QTest::addColumn<double>("time");
        QTest::addColumn<double>("ms");
        QTest::addColumn<int>("intTime");
        QTest::addColumn<bool>("runs");
        QTest::addColumn<bool>("warningPending");
        // Before each start the count-down shows 7, stopped.
        QTest::newRow("the full time") << 30000.0 << -1.0 << 30 << true << true;
        QTest::newRow("a restored turn") << 30000.0 << 20000.0 << 20 << true << true;
        QTest::newRow("15 s left") << 30000.0 << 15000.0 << 15 << true << true;
        QTest::newRow("just under 15 s left") << 30000.0 << 14999.0 << 14 << true << false;
        QTest::newRow("seconds cut to whole ones") << 30000.0 << 29999.7 << 29 << true << true;
        QTest::newRow("the full time cut to a whole number") << 30999.9 << -1.0 << 30 << true << true;
        QTest::newRow("more than the time") << 10000.0 << 20000.0 << 20 << true << true;
        QTest::newRow("time unset") << UNSET << -1.0 << 7 << false << false;
        QTest::newRow("time unset, ms given") << UNSET << 20000.0 << 7 << false << false;
        QTest::newRow("a turn time of 0") << 0.0 << -1.0 << 7 << false << false;
        QTest::newRow("a turn time of 0, ms given") << 0.0 << 20000.0 << 7 << false << false;
        QTest::newRow("no time left") << 30000.0 << 0.0 << 7 << false << false;
    }

    void theCountdownsStartValues()
    {
        QFETCH(double, time);
        QFETCH(double, ms);
        QFETCH(int, intTime);
        QFETCH(bool, runs);
        QFETCH(bool, warningPending);
        // In the lobby a count-down does not send the fleet, which keeps the clock's own values
        // apart from the automatic deployment.
        SGlobal::getInstance()->setState(SGlobal::LOBBY);
        // Leaves 7 on show, a number that no row gives as a start, so a refused start can be told
        // from one that set a value.
        auto countdown = newCountdown(7000);
        countdown->start();
        countdown->stop();
        countdown->setTime(time);
        countdown->start(ms);
        QCOMPARE(countdown->intTime(), intTime);
        QCOMPARE(countdown->isRunning(), runs);
        QCOMPARE(countdown->isWarningPending(), warningPending);
    }

    // From 30 to 0 over 30 s: each whole second once, each step cut to a whole number.
    void theCountdownFallsLinearly()
    {
        // Needed for the count-down to get to 0: in the game, with the fleet not sent yet, it
        // would stop at 2 for the automatic deployment.
        SGlobal::getInstance()->setState(SGlobal::LOBBY);
        auto countdown = newCountdown(TURN_MS);
        QList<int> shown;
        connect(countdown.get(), &GroupTimerDigits::intTimeChanged, this, [&] { shown << countdown->intTime(); });
        countdown->start();
        _wire.advance(10000);
        QCOMPARE(countdown->intTime(), 20);
        // At exactly 10 s the count is 20. One frame later a little less than 20 s is left, which
        // is cut to 19, so each number changes right after its full second and not a second later.
        _wire.advance(Tweens::FRAME_MS);
        QCOMPARE(countdown->intTime(), 19);
        _wire.advance(TURN_MS - 10000 - Tweens::FRAME_MS);
        QVERIFY(!countdown->isRunning());
        QCOMPARE(countdown->intTime(), 0);
        QList<int> expected;
        // 31 values: the 30 set by the start and each second down to 0. The list also fails if a
        // number is signalled twice or skipped.
        for (int second = 30; second >= 0; --second)
            expected << second;
        QCOMPARE(shown, expected);
    }

    void aStopLeavesTheCountdownWhereItStands()
    {
        SGlobal::getInstance()->setState(SGlobal::LOBBY);
        auto countdown = newCountdown(TURN_MS);
        countdown->start();
        // 30000 less 5008 leaves 24992 ms, which is cut to 24.
        _wire.advance(5008);
        countdown->stop();
        QCOMPARE(countdown->intTime(), 24);
        _wire.advance(10000);
        QCOMPARE(countdown->intTime(), 24);
        QVERIFY(!countdown->isRunning());
    }

    void theWarning_data()
    {
        // "afterMs" is the time from the start to the warning, which is ms less 15000: a start
        // with 20000 warns after 5000. A 0 means at once and -1 not at all.
        QTest::addColumn<double>("ms");
        QTest::addColumn<int>("afterMs");
        QTest::newRow("a full turn: when 15 s are left") << 30000.0 << 15000;
        QTest::newRow("20 s left: 5 s later") << 20000.0 << 5000;
        QTest::newRow("15 s left: at once") << 15000.0 << 0;
        QTest::newRow("just under 15 s: never") << 14999.0 << -1;
        QTest::newRow("a few seconds: never") << 4000.0 << -1;
    }

    void theWarning()
    {
        QFETCH(double, ms);
        QFETCH(int, afterMs);
        SGlobal::getInstance()->setState(SGlobal::LOBBY);
        auto countdown = newCountdown(TURN_MS);
        QSignalSpy* warnings = spySound(SSounds::timer, countdown.get());
        countdown->start(ms);
        // The last millisecond is passed on its own, so a warning that comes even 1 ms too early
        // is caught.
        if (afterMs > 0) {
            _wire.advance(afterMs - 1);
            QCOMPARE(warnings->size(), 0);
            _wire.advance(1);
        } else if (afterMs == 0) {
            // A warning due at once still goes through the clock, so the clock has to be moved, if
            // only by zero, to run it.
            Clock::get()->advance(0);
        } else {
            // One second more than the whole count-down, so a late warning would be heard too.
            _wire.advance(qint64(ms) + 1000);
        }
        QCOMPARE(warnings->size(), afterMs >= 0 ? 1 : 0);
        QCOMPARE(countdown->warningChannel().isPlaying(), afterMs >= 0);
        // The rest of the count-down must not play the warning a second time.
        _wire.advance(qint64(ms));
        QCOMPARE(warnings->size(), afterMs >= 0 ? 1 : 0);
    }

    void aStopCancelsThePendingWarningAndStopsAPlayingOne()
    {
        SGlobal::getInstance()->setState(SGlobal::LOBBY);
        auto countdown = newCountdown(TURN_MS);
        QSignalSpy* warnings = spySound(SSounds::timer, countdown.get());
        countdown->start();
        // The warning of a full turn is due after 15 s. The stop comes at 10 s, and the next 10 s
        // pass the moment at which it would have played.
        _wire.advance(10000);
        countdown->stop();
        QVERIFY(!countdown->isWarningPending());
        _wire.advance(10000);
        QCOMPARE(warnings->size(), 0);

        // The second half starts at the very threshold, so the warning is already playing when the
        // stop comes and the sound itself has to be cut off.
        countdown->start(15000);
        Clock::get()->advance(0);
        QCOMPARE(warnings->size(), 1);
        QVERIFY(countdown->warningChannel().isPlaying());
        countdown->stop();
        QVERIFY(!countdown->warningChannel().isPlaying());
    }

    void aStartStopsAPlayingWarningAndSchedulesItsOwn()
    {
        SGlobal::getInstance()->setState(SGlobal::LOBBY);
        auto countdown = newCountdown(TURN_MS);
        QSignalSpy* warnings = spySound(SSounds::timer, countdown.get());
        countdown->start(15000);
        Clock::get()->advance(0);
        // A handle on the first sound is kept, since warningChannel gives the newest one after the
        // restart and could not show whether the old one was silenced.
        const SoundChannel first = countdown->warningChannel();
        QVERIFY(first.isPlaying());
        // 16000 ms puts the new warning 1000 ms ahead, so it must be silent at 999 and play at
        // 1000. The second count shows that the restart set up its own warning.
        countdown->start(16000);
        QVERIFY(!first.isPlaying());
        _wire.advance(999);
        QCOMPARE(warnings->size(), 1);
        _wire.advance(1);
        QCOMPARE(warnings->size(), 2);
        QVERIFY(countdown->warningChannel().isPlaying());
    }

    // The own fleet goes out by itself at the first step below 3 s, once, and the count-down waits
    // for the answer that restarts the clocks.
    void theAutomaticDeployment()
    {
        act("opponentDeployFinished");
        QCOMPARE(_countdown->intTime(), 30);
        // A ship is picked up and held away from its place, to show that the deployment ends a
        // drag in progress and does not leave the ship on the pointer.
        GShip* dragged = _ships->ships().constFirst();
        dragged->pointerPress(dragged->position() + QPointF(6, 5));
        dragged->pointerMove(dragged->position() + QPointF(-200, 40));
        QVERIFY(dragged->draging());
        const int before = deploysSent();
        // After 27000 ms exactly 3 s are left and nothing is sent yet. The next frame leaves a
        // little less, the count falls to 2, and that step sends the fleet.
        _wire.advance(LAST_STEP_AT_THREE_MS);
        QCOMPARE(_countdown->intTime(), 3);
        QCOMPARE(deploysSent(), before);
        _wire.advance(Tweens::FRAME_MS);
        QCOMPARE(deploysSent(), before + 1);
        QCOMPARE(_countdown->intTime(), 2);
        QVERIFY(!_countdown->isRunning());
        QVERIFY(!dragged->draging());
        // The model counts the fleet as sent as soon as the request goes out; the server's answer
        // comes further down.
        QVERIFY(game()->deployFinished());
        QCOMPARE(_wire.lastRequest("deployShips").value("params").toArray().size(), 30);
        // Even with the fleet marked unsent again, the stopped count-down does not try again.
        game()->setDeployFinished(false);
        // Well past the end of the turn: a count-down that was still running would have reached 0
        // and left the 2 checked below.
        _wire.advance(5000);
        QCOMPARE(deploysSent(), before + 1);
        QCOMPARE(_countdown->intTime(), 2);

        // Put back to what it was after the sending, so that the answer meets the model as in a
        // real game. Both fleets are then out and the player shoots first, so the own side runs
        // from a full turn.
        game()->setDeployFinished(true);
        _wire.answer("deployShips", true);
        QVERIFY(_countdown->isRunning());
        QCOMPARE(_countdown->intTime(), 30);
        verifyRunningSide(GroupGame::OWN_SIDE, true);
    }

    void theAutomaticDeploymentAtOnceBelowThreeSeconds()
    {
        const int before = deploysSent();
        // Starting with 2500 ms is already below the limit, so the fleet goes out within the
        // start, before the clock moves at all. The count-down stays at 2 for the answer, but the
        // bar beside it runs on.
        _screen->startTimer(GroupGame::OWN_SIDE, 2500);
        QCOMPARE(deploysSent(), before + 1);
        QCOMPARE(_countdown->intTime(), 2);
        QVERIFY(!_countdown->isRunning());
        QVERIFY(_bar0->isRunning());
    }

    void noAutomaticDeployment_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("in the lobby") << "lobby";
        QTest::newRow("after the fleet was sent") << "sent";
    }

    void noAutomaticDeployment()
    {
        QFETCH(QString, when);
        // The fleet is sent by hand before the clock starts and is left unanswered. Being sent is
        // enough to keep the automatic deployment from sending it again.
        if (when == "sent")
            _screen->clickDeploy();
        act("opponentDeployFinished");
        if (when == "lobby")
            SGlobal::getInstance()->setState(SGlobal::LOBBY);
        // Taken after the fleet went out by hand, so in that row the count already holds that one
        // request and must not grow.
        const int before = deploysSent();
        _wire.advance(TURN_MS);
        QCOMPARE(deploysSent(), before);
        // Without a deployment nothing stops the count-down at 2, so it runs down to 0.
        QCOMPARE(_countdown->intTime(), 0);
        QVERIFY(!_countdown->isRunning());
    }

    // Which clock runs after the last of the messages, the game model having handled each first.
    void theSideThatRuns_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("countdownRuns");
        // The own fleet first, then the opponent's. This order ends on the own bar even when the
        // rival shoots first, so the rows built on it begin from side 0.
        const QStringList bothDeployed{"deployShips", "opponentDeployFinished"};
        QTest::newRow("a start stops the clocks") << QStringList{"opponentDeployFinished", "startGame"} << NONE << false;
        QTest::newRow("the own fleet first: the opponent's bar") << QStringList{"deployShips"} << 1 << true;
        QTest::newRow("the opponent's fleet first: the own bar") << QStringList{"opponentDeployFinished"} << 0 << true;
        // When the answer to the own fleet comes second, the running side follows the turn: the
        // first player of startGame gets the clock. The message about the opponent's fleet does
        // not look at the turn, as the row after next shows.
        QTest::newRow("the own fleet second, the player shoots first")
            << QStringList{"opponentDeployFinished", "deployShips"} << 0 << true;
        QTest::newRow("the own fleet second, the rival shoots first")
            << QStringList{"startGame, the rival first", "opponentDeployFinished", "deployShips"} << 1 << true;
        QTest::newRow("the opponent's fleet second runs the own bar whatever the turn")
            << QStringList{"startGame, the rival first", "deployShips", "opponentDeployFinished"} << 0 << true;
        // The number after "fire" is the server's answer: 2 and 3 keep the turn and restart the
        // own bar, 1 hands it to the opponent.
        QTest::newRow("a hit keeps the turn") << bothDeployed + QStringList{"fire 2"} << 0 << true;
        QTest::newRow("a sinking hit keeps the turn") << bothDeployed + QStringList{"fire 3"} << 0 << true;
        QTest::newRow("a miss passes it") << bothDeployed + QStringList{"fire 1"} << 1 << true;
        QTest::newRow("an error answer restarts the clocks as a miss") << bothDeployed + QStringList{"fire error"} << 1 << true;
        QTest::newRow("the rival's shot into the water") << QStringList{"startGame, the rival first"} + bothDeployed
                                                                + QStringList{"opponentFire on water"} << 0 << true;
        QTest::newRow("the rival's hit") << QStringList{"startGame, the rival first"} + bothDeployed
                                                + QStringList{"opponentFire on a ship"} << 1 << true;
        QTest::newRow("the first shot puts the own bar right")
            << QStringList{"startGame, the rival first", "deployShips", "opponentDeployFinished", "opponentFire on a ship"}
            << 1 << true;
        QTest::newRow("a single game's start stops the clocks") << bothDeployed + QStringList{"startSingleGame"} << NONE << false;
        QTest::newRow("this game's result stops the clocks") << bothDeployed + QStringList{"gameResult of this game"} << NONE << false;
        QTest::newRow("another game's result does not") << bothDeployed + QStringList{"gameResult of another game"} << 0 << true;
        QTest::newRow("this single game's result stops the clocks")
            << bothDeployed + QStringList{"singleGameResult of this game"} << NONE << false;
        QTest::newRow("another single game's result does not")
            << bothDeployed + QStringList{"singleGameResult of another game"} << 0 << true;
        // The message stops the clocks of a player who is in the tournament and of no one else.
        // The two rows below change one condition each: the player is not entered, or the text is
        // a different notice.
        QTest::newRow("the tournament finished while entered")
            << bothDeployed + QStringList{"notification tournament finished, entered"} << NONE << false;
        QTest::newRow("the tournament finished while not in it")
            << bothDeployed + QStringList{"notification tournament finished"} << 0 << true;
        QTest::newRow("another notice while entered") << bothDeployed + QStringList{"notification other, entered"} << 0 << true;
    }

    void theSideThatRuns()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, side);
        QFETCH(bool, countdownRuns);
        for (const QString& step : steps)
            act(step);
        verifyRunningSide(side, countdownRuns);
        // Every message restarts a clock from the full turn time.
        if (side == 0)
            QCOMPARE(_bar0->progress(), 1.0);
        if (side == 1)
            QCOMPARE(_bar1->progress(), 1.0);
        if (countdownRuns)
            QCOMPARE(_countdown->intTime(), 30);
    }

    void theStartSetsTheTurnTimeOfTheThreeClocks()
    {
        // A turn time unlike the one from init, so clocks that kept the earlier value would fail.
        newGame(SELF, 45000);
        for (double time : {_countdown->time(), _bar0->time(), _bar1->time()})
            QCOMPARE(time, 45000.0);
        act("opponentDeployFinished");
        QCOMPARE(_countdown->intTime(), 45);
    }

    // While the fleets are placed no clock runs until the opponent's is sent: the count-down shows
    // the new game's whole turn meanwhile, not what the last game's clock left.
    void aNewGameShowsItsWholeTurnUntilAClockRuns_data()
    {
        QTest::addColumn<QStringList>("end");
        QTest::newRow("the last game's clock stopped at its result") << QStringList{"gameResult of this game"};
        QTest::newRow("the last game's clock still running") << QStringList();
    }

    void aNewGameShowsItsWholeTurnUntilAClockRuns()
    {
        QFETCH(QStringList, end);
        act("opponentDeployFinished");
        // 18 of the 30 seconds pass, which leaves 12 on show, a number that belongs to neither
        // game's whole turn.
        _wire.advance(18000);
        for (const QString& step : end)
            act(step);
        QCOMPARE(_countdown->intTime(), 12);
        newGame(SELF, 45000);
        QCOMPARE(_countdown->intTime(), 45);
        QVERIFY(!_countdown->isRunning());
        // The number must stand still as well: the new game has set the value, but the clock waits
        // for the opponent's fleet.
        _wire.advance(5000);
        QCOMPARE(_countdown->intTime(), 45);
        act("opponentDeployFinished");
        // 45000 less 5008 leaves 39992 ms, cut to 39.
        _wire.advance(5008);
        QCOMPARE(_countdown->intTime(), 39);
    }

    void aTurnTimeOfZeroLeavesTheClocksWhereTheyStand()
    {
        act("opponentDeployFinished");
        _wire.advance(5008);
        // A start with a turn time of 0 stops the clocks but sets no new number, so the 24 of the
        // game before stays. The messages that follow each ask for a start, and each is refused
        // because there is no time to run.
        newGame(SELF, 0);
        const double progress = _bar0->progress();
        act("opponentDeployFinished");
        act("deployShips");
        act("fire 1");
        QCOMPARE(_countdown->intTime(), 24);
        QCOMPARE(_bar0->progress(), progress);
        QVERIFY(!_countdown->isRunning());
        QVERIFY(!_bar0->isRunning());
        QVERIFY(!_bar1->isRunning());
    }

    void beforeTheFirstStartNothingRuns()
    {
        // This screen is made after init has pushed startGame, so it has not been told a turn
        // time. The messages below reach it as well, and its clocks have to ignore them.
        GroupGame screen;
        GroupTimerDigits countdown;
        GroupTimer bar0;
        GroupTimer bar1;
        screen.setGroupTimer(&countdown);
        screen.setGroupTimer0(&bar0);
        screen.setGroupTimer1(&bar1);
        act("opponentDeployFinished");
        act("deployShips");
        QVERIFY(std::isnan(countdown.time()));
        QVERIFY(!countdown.isRunning());
        QVERIFY(!bar0.isRunning());
        QVERIFY(!bar1.isRunning());
        QCOMPARE(countdown.intTime(), 0);
    }

    void theClocksOfARestoredGame_data()
    {
        // The frame is the time left as a share of 30000, times 500 and cut down: 20000 gives 333,
        // 12000 gives 200 and 25000 gives 416. A current player of 0 runs the opponent's bar. A
        // single game gets its values laid out, but its clocks are left stopped.
        QTest::addColumn<QJsonValue>("restored");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("intTime");
        QTest::addColumn<int>("frame");
        QTest::addColumn<bool>("noticesEmptied");
        // Before each answer the own clock runs from 60 s and a notice is on show.
        QTest::newRow("the player's turn")
            << QJsonValue(restoredGame(QJsonObject{{"currentPlayer", SELF}, {"timer", 20000}})) << 0 << 20 << 333 << true;
        QTest::newRow("the rival's turn")
            << QJsonValue(restoredGame(QJsonObject{{"currentPlayer", RIVAL}, {"timer", 12000}})) << 1 << 12 << 200 << true;
        QTest::newRow("nobody's turn while placing")
            << QJsonValue(restoredGame(QJsonObject{{"currentPlayer", 0}, {"timer", 25000}})) << 1 << 25 << 416 << true;
        // Without a state, or with a timer of 0, there is nothing to start from: the clocks stop
        // and keep the 60 and the full bar of the game before.
        QTest::newRow("no state") << QJsonValue(restoredGame(QJsonValue::Undefined)) << NONE << 60 << 500 << true;
        QTest::newRow("a timer of 0")
            << QJsonValue(restoredGame(QJsonObject{{"currentPlayer", SELF}, {"timer", 0}})) << NONE << 60 << 500 << true;
        QTest::newRow("a single game") << QJsonValue(restoredGame(QJsonObject{{"currentPlayer", SELF}, {"timer", 20000}}, true))
                                       << NONE << 20 << 333 << true;
        // An answer without a game changes nothing on the screen: the own clock runs on and the
        // notice stays.
        QTest::newRow("no game") << QJsonValue() << 0 << 60 << 500 << false;
    }

    void theClocksOfARestoredGame()
    {
        QFETCH(QJsonValue, restored);
        QFETCH(int, side);
        QFETCH(int, intTime);
        QFETCH(int, frame);
        QFETCH(bool, noticesEmptied);
        // A turn of 60 s differs from the 30 s of the restored game, so a count of 60 afterwards
        // can only be left over from before the answer.
        newGame(SELF, 60000);
        act("opponentDeployFinished");
        addNotice();
        QJsonObject result{{"userId", SELF}};
        if (restored.isObject())
            result.insert("game", restored);
        _wire.authAgain(result);
        verifyRunningSide(side, side != NONE);
        QCOMPARE(_countdown->intTime(), intTime);
        // With no side running, the own bar is the one checked, since it was running before the
        // answer and holds either the old or the restored value.
        const GroupTimer* shown = side == 1 ? _bar1 : _bar0;
        QCOMPARE(frameOf(*shown), frame);
        QCOMPARE(_notices->childItems().isEmpty(), noticesEmptied);
        // A restored game brings its turn time to the three clocks even when none of them is
        // started.
        if (restored.isObject()) {
            for (double time : {_countdown->time(), _bar0->time(), _bar1->time()})
                QCOMPARE(time, double(TURN_MS));
        }
    }

    void theTurnTimeInTheAuthDiagnostics_data()
    {
        QTest::addColumn<QJsonValue>("restored");
        QTest::addColumn<bool>("training");
        // An invalid QVariant stands for no entry: the turn time is logged for a running game
        // between two players and is left out for training, single games and the lobby.
        QTest::addColumn<QVariant>("turnTime");
        const QJsonValue running = restoredGame(QJsonObject{{"currentPlayer", SELF}, {"timer", 20000}});
        QTest::newRow("a game of two players") << running << false << QVariant(20);
        QTest::newRow("a training game") << running << true << QVariant();
        QTest::newRow("a single game")
            << QJsonValue(restoredGame(QJsonObject{{"currentPlayer", SELF}, {"timer", 20000}}, true)) << false << QVariant();
        QTest::newRow("the lobby") << QJsonValue() << false << QVariant();
    }

    void theTurnTimeInTheAuthDiagnostics()
    {
        QFETCH(QJsonValue, restored);
        QFETCH(bool, training);
        QFETCH(QVariant, turnTime);
        // The clock shows 30 when the answer comes, while the restored game has 20 s left. The
        // expected 20 therefore shows that the screen lays out the restored game before its turn
        // time is logged.
        act("opponentDeployFinished");
        game()->setTraining(training);
        SLogs::getInstance()->resetRecords();
        QJsonObject result{{"userId", SELF}};
        if (restored.isObject())
            result.insert("game", restored);
        _wire.authAgain(result);
        QCOMPARE(SLogs::getInstance()->authLog().value(GroupGame::TURN_TIME), turnTime);
        if (turnTime.isValid())
            QCOMPARE(turnTime.toInt(), _countdown->intTime());
    }

    void theLeaveDialog_data()
    {
        // "sent" lists what goes to the server, as the method name and its parameters.
        // Surrendering leaves the player in the game, as the client does not move to the lobby by
        // itself; leaving a training game goes straight there and sends nothing.
        QTest::addColumn<bool>("training");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<int>("state");
        QTest::newRow("OK surrenders") << false << true << QStringList{"surrender []"} << int(SGlobal::GAME);
        QTest::newRow("cancel stays") << false << false << QStringList() << int(SGlobal::GAME);
        QTest::newRow("OK in training goes back to the lobby") << true << true << QStringList() << int(SGlobal::LOBBY);
        QTest::newRow("cancel in training stays") << true << false << QStringList() << int(SGlobal::GAME);
    }

    void theLeaveDialog()
    {
        QFETCH(bool, training);
        QFETCH(bool, ok);
        QFETCH(QStringList, sent);
        QFETCH(int, state);
        if (training) {
            _screen->startTraining();
            // Starting the training queues a dialog of its own, which has to be gone so that the
            // leave dialog is the single one in the queue.
            _wire.emptyPopUps();
        }
        // Marked before the click, so that a request sent by merely opening the dialog would be
        // caught too.
        const int mark = _wire.mark();
        _screen->clickLeave();
        QCOMPARE(queuedClasses(), QStringList{"GroupPopUp"});
        GroupPopUp* dialog = lastDialog();
        QCOMPARE(dialog->title(), QStringLiteral("Leave game"));
        QCOMPARE(dialog->text(), QStringLiteral("Are you sure ?"));
        QCOMPARE(dialog->labelOk(), QStringLiteral("Ok"));
        QCOMPARE(dialog->labelCancel(), QStringLiteral("Cancel"));
        auto* picture = qobject_cast<MovieClip*>(dialog->imageLeft());
        QVERIFY(picture);
        QCOMPARE(picture->className(), QStringLiteral("McIconLoose"));
        QCOMPARE(dialog->notificationId(), -1);
        QCOMPARE(dialog->closeTime(), 0.0);
        if (ok)
            dialog->ok();
        else
            dialog->cancel();
        QCOMPARE(_wire.sentSince(mark), sent);
        QCOMPARE(SGlobal::getInstance()->state(), state);
    }

    void theChatToggleShowsAndHidesTheChatOfADuel_data()
    {
        QTest::addColumn<double>("opponent");
        QTest::addColumn<bool>("visibleAfterOneClick");
        QTest::newRow("a duel") << double(RIVAL) << false;
        // An opponent id of 0 means there is no one to chat with: the click is heard, but the chat
        // stays as it was.
        QTest::newRow("no opponent: only the click") << 0.0 << true;
    }

    void theChatToggleShowsAndHidesTheChatOfADuel()
    {
        QFETCH(double, opponent);
        QFETCH(bool, visibleAfterOneClick);
        SChat* chat = SChat::getInstance();
        chat->setOpponentUid(opponent);
        chat->setVisible(true);
        QSignalSpy* clicks = spySound(SSounds::click, this);
        _screen->clickToggle();
        QCOMPARE(chat->visible(), visibleAfterOneClick);
        QCOMPARE(clicks->size(), 1);
        // The second click brings a duel's chat back. Without an opponent the chat has been
        // visible all along, so the same check holds for both rows.
        _screen->clickToggle();
        QVERIFY(chat->visible());
        // SChat is a singleton, so the opponent would otherwise stay for the tests that follow.
        chat->setOpponentUid(0);
    }

    void aTrainingGame()
    {
        // Sets the own clock running first, so that the check for stopped clocks below proves that
        // the training stopped them.
        act("opponentDeployFinished");
        _screen->startTraining();
        QCOMPARE(SGlobal::getInstance()->state(), int(SGlobal::GAME));
        QVERIFY(game()->training());
        QVERIFY(!game()->single());
        QCOMPARE(game()->userInfo0(), SLobby::getInstance()->userInfo());
        // There is no second player in a training game, so code that reads the opponent's user
        // info has to expect null there.
        QCOMPARE(game()->userInfo1(), nullptr);
        QCOMPARE(game()->thisUserInfoPosition(), 0);
        QCOMPARE(game()->turnPosition(), 0);
        QVERIFY(game()->selfTurn());
        verifyRunningSide(NONE, false);
        QCOMPARE(queuedClasses(), QStringList{"GroupPopUp"});
        GroupPopUp* dialog = lastDialog();
        QCOMPARE(dialog->title(), QStringLiteral("Training"));
        QCOMPARE(dialog->text(), QStringLiteral("Learn to play Tidewarden in a training game"));
        QCOMPARE(dialog->labelOk(), QStringLiteral("Start"));
        QVERIFY(dialog->okOnly());
        // The training is played without the server, so confirming the dialog must not send a
        // request.
        const int mark = _wire.mark();
        dialog->ok();
        QCOMPARE(_wire.sentSince(mark), QStringList());
        QCOMPARE(SGlobal::getInstance()->state(), int(SGlobal::GAME));
    }

    // A joined table turns the global state to the game before the game's start arrives: the screen
    // waits for that, so that it never opens on the last game's clocks.
    void theScreenShowsInTheGameOnceItsFirstStateIsLaidOut()
    {
        QVERIFY(_screen->visible());
        SGlobal::getInstance()->setState(SGlobal::LOBBY);
        QVERIFY(!_screen->visible());
        addNotice();
        QCOMPARE(_notices->childItems().size(), 1);
        SGlobal::getInstance()->setState(SGlobal::GAME);
        QVERIFY(!_screen->visible());
        // Made after the state has turned to the game, so the one signal it counts comes from
        // startGame and shows that the screen does not flicker on the way.
        QSignalSpy shown(_screen, &ScreenGroup::visibleChanged);
        newGame(SELF, 12000);
        QCOMPARE(shown.size(), 1);
        QVERIFY(_screen->visible());
        QCOMPARE(_countdown->time(), 12000.0);
        QVERIFY(_notices->childItems().isEmpty());
    }

    void aGameComingBackAtSignInShowsTheScreen_data()
    {
        QTest::addColumn<QJsonValue>("game");
        QTest::addColumn<bool>("shown");
        QTest::newRow("a game") << QJsonValue(restoredGame(QJsonObject{{"timer", 9000}})) << true;
        // An empty object counts as no game, just like a missing key, and the screen stays hidden.
        QTest::newRow("no game") << QJsonValue(QJsonObject()) << false;
    }

    void aGameComingBackAtSignInShowsTheScreen()
    {
        QFETCH(QJsonValue, game);
        QFETCH(bool, shown);
        SGlobal::getInstance()->setState(SGlobal::LOBBY);
        _wire.authAgain(QJsonObject{{"userId", SELF}, {"game", game}});
        QCOMPARE(_screen->visible(), shown);
        if (!shown)
            newGame();
    }

    // The game-over pop-up is made at once when the game ends: its windows' drawings must be
    // ready by then, not rasterised on the main thread as the last shot lands.
    void theGameOverWindowsArePreparedOffTheMainThreadWhileTheScreenIsShown()
    {
        // Made on the stack but handed to the shared screen, so it has to be taken away again with
        // setGroupGameBg(nullptr) before the test returns.
        GroupGameBg background(_window.contentItem());
        _screen->setGroupGameBg(&background);
        SGlobal::getInstance()->setState(SGlobal::LOBBY);
        QVERIFY(_screen->preparedGameOver().isEmpty());
        newGame();
        QVERIFY(_screen->visible());
        QStringList prepared;
        for (const QPointer<MovieClip>& picture : _screen->preparedGameOver()) {
            QVERIFY(picture && !picture->isVisible());
            prepared.append(picture->className());
            // Still on their way once made: they were not rasterised before the screen showed.
            QVERIFY(picture->picturesLoading());
        }
        QCOMPARE(prepared, GroupGameResult::WINDOW_PICTURES);
        // Loading off the main thread is switched on just for making these pictures. Had it stayed
        // on, pictures made afterwards would appear late.
        QVERIFY(!ArtLibrary::getInstance()->asynchronous());
        // The drawings are finished by another thread in real time, which moving the test's clock
        // does not bring on, so this has to wait.
        QTRY_VERIFY(std::none_of(_screen->preparedGameOver().begin(), _screen->preparedGameOver().end(),
                                 [](const QPointer<MovieClip>& picture) { return picture->picturesLoading(); }));
        // A QPointer turns null when its object is deleted, which proves that leaving the game
        // frees the pictures and does not just empty the list.
        const QPointer<MovieClip> first = _screen->preparedGameOver().first();
        SGlobal::getInstance()->setState(SGlobal::LOBBY);
        QVERIFY(_screen->preparedGameOver().isEmpty());
        QVERIFY(!first);
        _screen->setGroupGameBg(nullptr);
        newGame();
    }

    // A game restored at sign-in shows the screen before its view, and so its background, is
    // built. A shot's markers and a sunk ship's picture are made as the server's answer arrives:
    // their drawings must be there by then, and the hidden pictures holding them must not play.
    void theBattleAndGameOverPicturesArePreparedOnceTheBackgroundComes()
    {
        QVERIFY(_screen->visible());
        // The screen is already shown but has no background yet, and the pictures are made once
        // there is one.
        QVERIFY(_screen->preparedBattle().isEmpty());
        GroupGameBg background(_window.contentItem());
        _screen->setGroupGameBg(&background);
        QStringList prepared;
        for (const QPointer<MovieClip>& picture : _screen->preparedBattle()) {
            QVERIFY(picture && !picture->isVisible());
            QVERIFY2(!picture->isPlaying(), qPrintable(picture->className()));
            prepared.append(picture->className());
        }
        // The three shot pictures come first and then one for each kind of ship, in the order of
        // GShipN::kinds(). The comparison depends on that order, so a new kind is covered without
        // a change here.
        QStringList made{QStringLiteral("MCShot"), QStringLiteral("MCShotFinal"), QStringLiteral("MCShotHit")};
        for (const GShipN::Kind& kind : GShipN::kinds())
            made.append(QString::fromLatin1(kind.source));
        QCOMPARE(prepared, made);
        QCOMPARE(_screen->preparedGameOver().size(), GroupGameResult::WINDOW_PICTURES.size());
        SGlobal::getInstance()->setState(SGlobal::LOBBY);
        QVERIFY(_screen->preparedBattle().isEmpty());
        _screen->setGroupGameBg(nullptr);
        newGame();
    }

    // Both boards keep spare markers while the game is on screen, a board handed over later too,
    // and let them go when the player leaves the game.
    void theBoardsKeepSpareMarkersWhileTheScreenIsShown()
    {
        QVERIFY(_screen->visible());
        // This board comes after the screen is shown, while the own board has been there since
        // initTestCase; both have to end with full pools.
        GOpponentShips opponent(_window.contentItem());
        _screen->setGOpponentShips(&opponent);
        const int spares = MarkerPool::SHOTS + MarkerPool::SHOT_HITS;
        // Spares are made over time, one interval after another. Allowing one interval for each
        // spare wanted is long enough to fill both kinds.
        _wire.advance(spares * MarkerPool::SPARE_INTERVAL_MS);
        for (const MarkerPool* pool : {_ships->markerPool(), opponent.markerPool()}) {
            QCOMPARE(pool->spareShots(), MarkerPool::SHOTS);
            QCOMPARE(pool->spareShotHits(), MarkerPool::SHOT_HITS);
        }
        SGlobal::getInstance()->setState(SGlobal::LOBBY);
        // The same time again, so that a pool still refilling in the lobby would be noticed and
        // not just one that was emptied once.
        _wire.advance(spares * MarkerPool::SPARE_INTERVAL_MS);
        for (const MarkerPool* pool : {_ships->markerPool(), opponent.markerPool()})
            QCOMPARE(pool->spareShots() + pool->spareShotHits(), 0);
        _screen->setGOpponentShips(nullptr);
        newGame();
    }

    void theBackgroundsShipsSailOnlyWhileItIsShown()
    {
        // An item's visibility follows its parent's, so hiding the holder tests that the
        // background notices a change above it and not just one made to itself.
        QQuickItem holder(_window.contentItem());
        GroupGameBg background;
        QVERIFY(background.mcBg() && background.mcMask() && background.mcTurnBorder0() && background.mcTurnBorder1());
        QCOMPARE(background.mcBg()->className(), QStringLiteral("MCGameBg"));
        QCOMPARE(background.mcTurnBorder1()->className(), QStringLiteral("MCTurnBorder"));
        // Without a parent the background is on no screen, so its boats must not play and cost
        // frames.
        QVERIFY(!background.shipsBack()->isPlaying());
        background.setParentItem(&holder);
        QVERIFY(background.shipsBack()->isPlaying());
        holder.setVisible(false);
        QVERIFY(!background.shipsBack()->isPlaying());
        holder.setVisible(true);
        QVERIFY(background.shipsBack()->isPlaying());
        background.setParentItem(nullptr);
        QVERIFY(!background.shipsBack()->isPlaying());
    }

    void theControls_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QJsonObject>("rival");
        QTest::addColumn<QStringList>("popUps");
        // "clicks" is the number of click sounds. The shop and deploy controls play none, while
        // the others play one.
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QStringList>("sentMethods");
        const QJsonObject brask = named(RIVAL, "Brask");
        QTest::newRow("own picture") << "own picture" << brask << QStringList{"GroupUserInfo"} << 1 << QStringList();
        QTest::newRow("opponent's picture") << "opponent's picture" << brask << QStringList{"GroupUserInfo"} << 1
                                            << QStringList();
        // A rival without a name opens no profile even with a social id, though the click is still
        // heard.
        QTest::newRow("opponent's picture, nameless")
            << "opponent's picture" << QJsonObject{{"id", RIVAL}, {"socialId", "FB5550"}} << QStringList() << 1
            << QStringList();
        QTest::newRow("chips") << "chips" << brask << QStringList{"GroupShop"} << 0 << QStringList();
        QTest::newRow("VIP") << "VIP" << brask << QStringList{"GroupShop"} << 0 << QStringList();
        QTest::newRow("toggle") << "toggle" << brask << QStringList() << 1 << QStringList();
        QTest::newRow("help") << "help" << brask << QStringList() << 1 << QStringList();
        QTest::newRow("full screen") << "full screen" << brask << QStringList() << 1 << QStringList();
        QTest::newRow("deploy") << "deploy" << brask << QStringList() << 0 << QStringList{"deployShips"};
    }

    void theControls()
    {
        QFETCH(QString, control);
        QFETCH(QJsonObject, rival);
        QFETCH(QStringList, popUps);
        QFETCH(int, clicks);
        QFETCH(QStringList, sentMethods);
        // A second start replaces the game from init, as the row chooses its own rival.
        newGame(SELF, TURN_MS, rival);
        _wire.social->openedUrls.clear();
        // A tab that neither shop control opens, so the 1 for VIP and the 0 for chips must have
        // been set by the control itself.
        SProducts::getInstance()->setSelectedIndexTab(2);
        QSignalSpy* clickSounds = spySound(SSounds::click, this);
        const int mark = _wire.mark();
        if (control == "own picture")
            _screen->clickOwnPicture();
        else if (control == "opponent's picture")
            _screen->clickOpponentPicture();
        else if (control == "chips")
            _screen->openShop(SProducts::TAB_CHIPS);
        else if (control == "VIP")
            _screen->openShop(SProducts::TAB_VIP);
        else if (control == "toggle")
            _screen->clickToggle();
        else if (control == "help")
            _screen->clickHelp();
        else if (control == "full screen")
            _screen->clickFullScreen();
        else if (control == "deploy")
            _screen->clickDeploy();
        QCOMPARE(queuedClasses(), popUps);
        QCOMPARE(clickSounds->size(), clicks);
        QStringList methods;
        // sentSince gives the method followed by its parameters, so the part before the first
        // space is the method.
        for (const QString& request : _wire.sentSince(mark))
            methods << request.section(' ', 0, 0);
        QCOMPARE(methods, sentMethods);
        QCOMPARE(_wire.social->openedUrls,
                 control == "help" ? QStringList{TidewardenProfile::getInstance()->helpURL()} : QStringList());
        if (popUps == QStringList{"GroupUserInfo"}) {
            auto* profile = qobject_cast<GroupUserInfo*>(SPopUps::getInstance()->queued().constFirst());
            // Both profiles are the same class of pop-up, so the user info behind it is what shows
            // whose picture was clicked.
            QCOMPARE(profile->userInfo(), control == "own picture" ? SLobby::getInstance()->userInfo()
                                                                    : game()->userInfoOpponent());
        }
        if (popUps == QStringList{"GroupShop"})
            QCOMPARE(SProducts::getInstance()->selectedIndexTab(), control == "VIP" ? 1 : 0);
        if (control == "deploy")
            QCOMPARE(_wire.lastRequest("deployShips").value("params").toArray().size(), 30);
        // The spy belongs to the test object and would otherwise go on counting until the end of
        // the run.
        delete clickSounds;
    }

    // Last: the connection stays closed.
    void theTurnTimeInTheCloseDiagnostics()
    {
        act("opponentDeployFinished");
        // One frame beyond 10 s, so 19 is on show. The logged number is thus the count on the
        // screen, not the whole turn and not 20.
        _wire.advance(10000 + Tweens::FRAME_MS);
        QCOMPARE(_countdown->intTime(), 19);
        _wire.server.disconnectClient();
        // The client learns of the lost connection through its event loop, so it has to be awaited
        // before close() is called and the log is read.
        QVERIFY(LobbyWire::waitFor([] { return !SSocketHTTP::getInstance()->connected(); }));
        SSocketHTTP::getInstance()->close();
        QCOMPARE(SLogs::getInstance()->closeLog().value(GroupGame::TURN_TIME), QVariant(19));
        // Losing the connection does not stop the clocks: the turn goes on at the server, and the
        // screen keeps counting.
        QVERIFY(_countdown->isRunning());
        QVERIFY(_bar0->isRunning());
    }
};

// The class with Q_OBJECT is declared in a source file, so its generated code has to be included
// at the end, after the class.
QTEST_MAIN(TestGameScreen)
#include "tst_gamescreen.moc"
