/*
 * Ends a battle three ways against a fake server and checks the pop-up each result brings up. The
 * client is signed in once for the whole run; before each data row the pop-ups are cleared and a
 * game is restored through the authentication answer. The test then pushes a gameResult carrying
 * that game's id and moves the clock by hand through the pop-up's delay, its showing and its
 * closing. Game, global state and pop-up queue are singletons that live on between rows, which is
 * why the ids grow and each row begins by emptying the queue.
 */
#include "ClientSync.h"
#include "FakeServer.h"
#include "ScreenClient.h"
#include "Screenshots.h"

#include "Cells.h"
#include "CustomPreloader.h"
#include "components/lobby/rooms/GroupRooms.h"
#include "components/popups/PopUpLayer.h"
#include "components/popups/SPopUps.h"
#include "game/GroupGameResult.h"
#include "game/SGame.h"
#include "global/LocalStore.h"
#include "global/SGlobal.h"
#include "platform/AnimationDriver.h"
#include "platform/Clock.h"
#include "sockets/SSocketHTTP.h"
#include "TidewardenProfile.h"
#include "tidewarden.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>
#include <QtTest>

namespace {
constexpr double SELF = 1234567;
constexpr double RIVAL = 77001;
// The values of a player's "status" in gameResult. The client names the matching outcomes "win",
// "duce" and "lost".
constexpr int WON = 2;
constexpr int DREW = 1;
constexpr int LOST = 0;

QJsonObject player(double id, const QString& name, bool vip)
{
    return {{"id", id}, {"name", name}, {"avatarUrl", ""}, {"socialId", ""}, {"vip", vip}};
}

QJsonArray field(const Cells& cells)
{
    QJsonArray codes;
    for (int code : cells.arShips())
        codes.append(code);
    return codes;
}

// A battle well under way: the own fleet with a few hits, the opponent board with misses and hits.
QJsonObject gameInProgress(int id)
{
    Cells mine;
    mine.addShip(1, 1, 4, false);
    mine.addShip(7, 0, 3, true);
    mine.addShip(0, 4, 3, true);
    mine.addShip(3, 4, 2, false);
    mine.addShip(8, 5, 2, true);
    mine.addShip(4, 8, 2, false);
    mine.addShip(2, 8, 1, false);
    mine.addShip(6, 6, 1, false);
    mine.addShip(9, 2, 1, false);
    mine.addShip(9, 9, 1, false);
    // Whether a shot is a hit or a miss is read from the cell it lands on, so the fleet has to be
    // placed before this loop runs. For example, 7,0 is a ship's cell and becomes a hit.
    for (const auto& [column, row] : {std::pair{7, 0}, {7, 1}, {3, 4}, {5, 2}, {2, 6}, {9, 7}})
        mine.setCell(mine.getCell(column, row) == Cells::CELL_SHIP ? Cells::CELL_HIT : Cells::CELL_MISS, column, row);
    // No ship is added here: the opponent's board holds just the cells already shot at.
    Cells theirs;
    for (const auto& [column, row, code] : {std::tuple{2, 7, 2}, {3, 7, 2}, {4, 2, 1}, {1, 4, 1}, {9, 8, 1}, {5, 5, 1}, {6, 1, 2}})
        theirs.setCell(code, column, row);
    // "timer" is what is left of the current turn in milliseconds, here 20000 of the 30000 in
    // "turnTimeout".
    const QJsonObject state{{"currentPlayer", SELF},
                            {"timer", 20000},
                            {"mySide", QJsonObject{{"field", field(mine)}}},
                            {"opponentSide", QJsonObject{{"field", field(theirs)}}}};
    return {{"id", id}, {"bet", 500}, {"prize", 0}, {"winPoints", 0}, {"history", QJsonArray{}}, {"turnTimeout", 30000},
            {"players", QJsonArray{player(SELF, "Corvina", true), player(RIVAL, "Brask", false)}}, {"state", state}};
}
}

// The game-over pop-up in the client's real window over the game screen, against a peer that
// serves the real dictionary files: each outcome is shown, centred and lowered on the phone's
// screen, and its OK leads to the lobby's rooms. With TW_SCREENSHOTS set to a folder, each
// outcome is also saved there as result-<outcome>.png (run under Xvfb with QT_QPA_PLATFORM=xcb
// to see the real window).
class TestGameResultScreens : public QObject
{
    Q_OBJECT

private:
    FakeServer _server;
    // Raised before each restore, so that waiting for SGame to take this id cannot be met by the
    // game of the row before.
    int _gameId = 900;
    int _notificationId = 4000;

    tidewarden* profile() { return tidewarden::getInstance(); }
    SPopUps* popUps() { return SPopUps::getInstance(); }

    QQuickItem* viewOf(QObject* popUp) { return PopUpLayer::current()->viewOf(qobject_cast<PopUp*>(popUp)); }

    // A failing QVERIFY in a helper returns from the helper alone; the test is marked as failed
    // but its remaining lines still run.
    void save(const QString& name) { QVERIFY(saveScreenshot(profile()->window(), name)); }

    // Every message sent so far has been handled: the answer to a request sent after them is back.
    void push(const QString& method, const QJsonValue& params) { QVERIFY(pushAndSync(_server, method, params)); }

    // The player back in a battle: the authentication answer restores a game in progress.
    void restoreAGame()
    {
        ++_gameId;
        // Counted before the request goes out, so that the wait below ends with this request and
        // not with an earlier sign-in. The answer then takes its id from the newest request.
        const qsizetype sent = _server.receivedMessages(QStringLiteral("auth")).size();
        SSocketHTTP::getInstance()->auth();
        QTRY_VERIFY(_server.receivedMessages(QStringLiteral("auth")).size() > sent);
        _server.answer(_server.receivedMessages(QStringLiteral("auth")).last().value("id").toInt(),
                       QJsonObject{{"userId", SELF}, {"authToken", "t0k"}, {"game", gameInProgress(_gameId)}});
        QTRY_COMPARE(SGame::getInstance()->id(), _gameId);
        QTRY_COMPARE(SGlobal::getInstance()->state(), int(SGlobal::GAME));
    }

private slots:
    void initTestCase()
    {
        startSignedInClient(_server, QSize(960, 640), SELF);
        push(QStringLiteral("setHalls"), QJsonDocument::fromJson("[{\"id\": 1, \"bet\": 100}, {\"id\": 3, \"bet\": 500}]").array());
        // The text is JSON inside JSON: an object from language to a string, and that string is
        // itself an array of texts, hence the double escaping.
        push(QStringLiteral("setPopups"),
             QJsonArray{QJsonObject{{"type", 1}, {"eventType", 1},
                                    {"text", "{\"en_US\":\"[\\\"Become a VIP: free games every day!\\\"]\","
                                             "\"ru_RU\":\"[\\\"VIP: бесплатные игры каждый день!\\\"]\"}"}}});
    }

    void init()
    {
        popUps()->removeAll();
        // A removal delays the next pop-up by this time; passing it here keeps the delay out of
        // the test.
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);
        restoreAGame();
        Clock::get()->advance(1000);
    }

    void eachOutcomeOverTheGame_data()
    {
        QTest::addColumn<int>("ownStatus");
        QTest::addColumn<int>("opponentStatus");
        QTest::addColumn<double>("money");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("window");
        QTest::newRow("win") << WON << LOST << 500.0 << "win" << "windowWin";
        QTest::newRow("loss") << LOST << WON << -500.0 << "lost" << "windowLost";
        QTest::newRow("draw") << DREW << DREW << 0.0 << "duce" << "windowDuce";
    }

    void eachOutcomeOverTheGame()
    {
        QFETCH(int, ownStatus);
        QFETCH(int, opponentStatus);
        QFETCH(double, money);
        QFETCH(QString, outcome);
        QFETCH(QString, window);
        QJsonObject self = player(SELF, "Corvina", true);
        self.insert("status", ownStatus);
        self.insert("money", money);
        // A win gives 20 points to 13, a loss 11 to 20 and a draw 11 to 13, so the two sides
        // differ in each row.
        self.insert("points", ownStatus == WON ? 20 : 11);
        QJsonObject opponent = player(RIVAL, "Brask", false);
        opponent.insert("status", opponentStatus);
        opponent.insert("money", -money);
        opponent.insert("points", ownStatus == LOST ? 20 : 13);
        // The opponent stands before the player, so the outcome has to be found by player id and
        // not by place in the message.
        push(QStringLiteral("gameResult"), QJsonArray{++_notificationId, 0, _gameId, opponent, self});
        // Moving by zero runs what is already due. The pop-up is then selected and has its view,
        // but the view stays hidden until SHOW_AFTER_MS has passed.
        Clock::get()->advance(0);
        auto* result = qobject_cast<GroupGameResult*>(popUps()->selectedItem());
        QVERIFY(result);
        QQuickItem* view = viewOf(result);
        QVERIFY(view);
        QVERIFY(!view->isVisible());
        Clock::get()->advance(GroupGameResult::SHOW_AFTER_MS);
        QVERIFY(view->isVisible());
        QCOMPARE(result->status(), outcome);
        QVERIFY(view->findChild<QQuickItem*>(window)->isVisible());
        QVERIFY(view->findChild<QQuickItem*>(QStringLiteral("banner"))->isVisible());
        // Centred across the screen, and a little below the centre.
        const QRectF box = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
        // The window is 960 by 640, so its centre is at 480, 320. The box is in scene coordinates,
        // which takes in a scaling of the view.
        QVERIFY2(qAbs(box.center().x() - 480) < 1, "centred across");
        QVERIFY2(box.center().y() > 320 && box.center().y() < 340, "a little below the centre");
        QVERIFY(box.top() >= 0 && box.bottom() <= 640);
        Clock::get()->advance(1000);
        save(QStringLiteral("result-") + outcome);

        // The state changes within the click itself, while the rooms wait for the delay after a
        // removal.
        result->clickOk();
        QCOMPARE(SGlobal::getInstance()->state(), int(SGlobal::LOBBY));
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);
        QVERIFY(qobject_cast<GroupRooms*>(popUps()->selectedItem()));
    }
};

QTEST_MAIN(TestGameResultScreens)
#include "tst_gameresultscreens.moc"
