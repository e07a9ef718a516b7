#include "BattleRecord.h"
#include "Cells.h"
#include "GCusror.h"
#include "GOpponentShips.h"
#include "GShip.h"
#include "GShips.h"
#include "LocalServerProcess.h"
#include "PlayingClient.h"
#include "Screenshots.h"
#include "ShotPlanner.h"
#include "components/popups/GroupPopUp.h"
#include "components/popups/SPopUps.h"
#include "game/GroupGame.h"
#include "game/GroupGameResult.h"
#include "game/GroupMain.h"
#include "game/SGame.h"
#include "global/SGlobal.h"
#include "lobby/STables.h"
#include "platform/Random.h"
#include "tidewarden.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {
// The bot joins at once and thinks long enough before each shot for its turn to be seen.
const QStringList SLOW_BOT{"--bot-delay-ms", "100", "--bot-think-ms", "500", "--seed", "7", "--ping-ms", "500"};
constexpr int SHOTS_BEFORE_AIMING = 6;

SGame* game()
{
    return SGame::getInstance();
}

std::optional<int> plannedShot()
{
    return ShotPlanner::next(game()->opponentCells());
}

// The cell next to the one shot at, on the board, not shot at yet, if any.
std::optional<ColumnRow> emptyNeighbourOf(const ColumnRow& cell)
{
    for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const ColumnRow next{cell.column + dc, cell.row + dr};
        if (next.column >= 0 && next.column < 10 && next.row >= 0 && next.row < 10
            && game()->opponentCells().getCell(next.column, next.row) == Cells::CELL_EMPTY)
            return next;
    }
    return std::nullopt;
}
}

// A whole game against the real local server and its bot, in the client's real window: the fleet
// being placed, the leave dialog, the player aiming beside a shot, the bot's turn, sunk ships, the
// game-over pop-up, the rooms after the game and the connection overlay when the server goes. With
// TW_SCREENSHOTS set to a folder, each step is saved there as well (run under Xvfb with
// QT_QPA_PLATFORM=xcb to see the real window).
class TestBattleScreens : public QObject
{
    Q_OBJECT

private:
    LocalServerProcess _server;
    PlayingClient _client;

    const BattleRecord& record() const { return _client.record(); }
    void save(const QString& name) { QVERIFY(saveScreenshot(_client.window(), name)); }

    // Let the client run for a while of its own time: animations and markers settle.
    void settle(int clientMs)
    {
        const QDeadlineTimer deadline(clientMs / PlayingClient::SPEED + 50);
        _client.waitFor([&] { return deadline.hasExpired(); });
    }

    // The pointer rests on a cell of the opponent board.
    void hover(const ColumnRow& cell)
    {
        GOpponentShips* board = _client.opponentBoard();
        QTest::mouseMove(_client.window(), board->mapToScene(GShip::getXYCenter(cell.column, cell.row)).toPoint());
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(_server.start(SLOW_BOT), qPrintable(_server.error()));
        Random::get()->seed(5);
        _client.start(PlayingClient::settingsFor(_server.httpPort(), _server.tcpPort()));
        QVERIFY2(_client.reachLobby(), qPrintable(_client.failure()));
        QVERIFY2(_client.enterCheapestHall(), qPrintable(_client.failure()));
        QVERIFY2(_client.createTable(), qPrintable(_client.failure()));
    }

    void theFleetIsPlacedBeforeTheBattle()
    {
        QVERIFY2(_client.waitForGame(), qPrintable(_client.failure()));
        // At once: the client's clock runs faster than the placing time is meant to.
        QVERIFY(!game()->deployFinished());
        save(QStringLiteral("game-placing"));
        _client.ownFleet()->setRandom();
        settle(300);
        save(QStringLiteral("game-placing-random"));
        QVERIFY2(_client.deployFleet(), qPrintable(_client.failure()));
    }

    // The crosshair stands on a cell beside a shot's marker.
    void aimingBesideAShot()
    {
        QVERIFY2(_client.playUntil(plannedShot, [this] { return record().shots().size() >= SHOTS_BEFORE_AIMING; }),
                 qPrintable(_client.failure()));
        QVERIFY(!record().over());
        QVERIFY2(_client.waitFor([this] { return _client.holdsTurn(); }), "the own turn");
        QVERIFY2(_client.waitForBoardsDrawn(), qPrintable(_client.failure()));
        settle(1500);
        std::optional<ColumnRow> next;
        for (const int shot : record().shots().keys()) {
            if (!next)
                next = emptyNeighbourOf(Cells::getColumnRowByIndex(shot));
        }
        QVERIFY(next);
        hover(*next);
        GCusror* crosshair = _client.opponentBoard()->gCursor();
        QVERIFY2(_client.waitFor([crosshair] { return crosshair->isVisible(); }), "the crosshair on the board");
        save(QStringLiteral("game-own-turn"));
    }

    void theLeaveDialogOverTheGame()
    {
        tidewarden::getInstance()->groupMain()->groupGame()->clickLeave();
        const auto dialog = [] { return qobject_cast<GroupPopUp*>(SPopUps::getInstance()->selectedItem()); };
        QVERIFY2(_client.waitFor([&] { return dialog() && _client.viewOf(dialog()) && _client.viewOf(dialog())->isVisible(); }),
                 "the leave dialog");
        settle(500);
        save(QStringLiteral("game-leave"));
        dialog()->cancel();
        QVERIFY2(_client.waitFor([] { return SPopUps::getInstance()->length() == 0; }), "the dialog closed");
        QVERIFY(!record().over());
    }

    void theOpponentsTurn()
    {
        const auto opponentsTurn = [] {
            return game()->deployFinished() && game()->turnPosition() == game()->opponentPosition();
        };
        QVERIFY2(_client.playUntil(plannedShot, opponentsTurn), qPrintable(_client.failure()));
        QVERIFY(!record().over());
        settle(600);
        save(QStringLiteral("game-opponent-turn"));
    }

    void sunkShipsOnBothBoards()
    {
        const auto twoSunk = [this] { return record().opponentShips().size() >= 2; };
        QVERIFY2(_client.playUntil(plannedShot, twoSunk), qPrintable(_client.failure()));
        QVERIFY2(_client.waitForBoardsDrawn(), qPrintable(_client.failure()));
        settle(1500);
        save(QStringLiteral("game-sunk"));
    }

    void theGameOverPopUpAndTheRoomsAfterIt()
    {
        QVERIFY2(_client.playUntil(plannedShot), qPrintable(_client.failure()));
        QVERIFY2(_client.waitFor([this] {
                     return _client.resultPopUp() && SPopUps::getInstance()->selectedItem() == _client.resultPopUp()
                            && _client.viewOf(_client.resultPopUp()) && _client.viewOf(_client.resultPopUp())->isVisible();
                 }),
                 "the game-over pop-up on screen");
        // The balance has counted up to the prize.
        settle(6000);
        save(QStringLiteral("game-over"));
        _client.resultPopUp()->clickOk();
        QVERIFY2(_client.waitFor([] {
                     return SGlobal::getInstance()->state() == SGlobal::LOBBY
                            && STables::getInstance()->acTables()->allRows().contains(QVariant(STables::CREATE));
                 }),
                 "the rooms pop-up offering a new table");
        settle(1000);
        save(QStringLiteral("rooms-after-game"));
    }

    void theOverlayWhenTheServerGoes()
    {
        _server.stop();
        QVERIFY2(_client.waitForOverlay(), qPrintable(_client.failure()));
        // Two of the three dots.
        settle(2200);
        save(QStringLiteral("overlay"));
    }
};

QTEST_MAIN(TestBattleScreens)
#include "tst_battlescreens.moc"
