// A single game against the real local server, started by its --single-game at the player's
// first sign-in, played through the game screen to its offer and its result.

#include "Cells.h"
#include "LocalServerProcess.h"
#include "PlayingClient.h"
#include "components/popups/GroupPopUp.h"
#include "components/popups/SPopUps.h"
#include "game/SGame.h"
#include "game/SSingleGame.h"
#include "global/SGlobal.h"
#include "lobby/SLobby.h"
#include "tidewarden.h"
#include "userinfo/UserInfoGorm.h"

#include <QtTest>

namespace {
// A hidden fleet that a sweep from the first cell finds in time for the first target.
const QStringList OPTIONS{"--single-game", "--seed", "11", "--bot-delay-ms", "600000"};

GroupPopUp* shownDialog()
{
    auto* dialog = qobject_cast<GroupPopUp*>(SPopUps::getInstance()->selectedItem());
    return dialog && dialog->onScreen() ? dialog : nullptr;
}

SGame* game()
{
    return SGame::getInstance();
}
}

class TestSingleGameEndToEnd : public QObject
{
    Q_OBJECT

private:
    LocalServerProcess _server;
    PlayingClient _client;

private slots:
    void aSingleGameIsPlayedToItsOfferAndTheMoneyTaken()
    {
        QVERIFY2(_server.start(OPTIONS), qPrintable(_server.error()));
        _client.start(PlayingClient::settingsFor(_server.httpPort(), _server.tcpPort()));
        QVERIFY2(_client.waitFor([] {
                     return tidewarden::getInstance()->screensReady() && SGlobal::getInstance()->state() == SGlobal::GAME
                            && game()->single() && !game()->deployFinished();
                 }),
                 "the single game of the first sign-in, its fleet to be placed");
        // Battle! places the fleet; the hidden one is there already, so the player shoots first.
        QVERIFY2(_client.deployFleet(), qPrintable(_client.failure()));
        QVERIFY2(_client.waitFor([this] { return _client.holdsTurn(); }), "the player's turn");
        QCOMPARE(game()->bet(), 100.0);
        QCOMPARE(SSingleGame::getInstance()->pointsToWin(), 2);
        QCOMPARE(game()->userInfoOpponent(), nullptr);
        const double before = _client.money();

        // Cells the board has not ruled out, from the first on, until the offer comes.
        for (int cell = 0; cell < Cells::COUNT && !shownDialog(); ++cell) {
            const ColumnRow place = Cells::getColumnRowByIndex(cell);
            if (game()->opponentCells().getCell(place.column, place.row) != Cells::CELL_EMPTY)
                continue;
            QVERIFY2(_client.waitFor([this] { return _client.holdsTurn() || shownDialog(); }), "the turn back after each shot");
            if (shownDialog())
                break;
            QVERIFY2(_client.fireAt(cell), qPrintable(_client.failure()));
        }
        QVERIFY2(_client.waitFor([] { return shownDialog() != nullptr; }), "the offer of the next target");
        GroupPopUp* offer = shownDialog();
        QCOMPARE(offer->text(), SSingleGame::continueText(100, 4, 250));
        QCOMPARE(offer->labelCancel(), QStringLiteral("Take the money"));
        offer->cancel();

        GroupPopUp* result = nullptr;
        QVERIFY2(_client.waitFor([&] { return (result = shownDialog()) && result->labelOk() == QStringLiteral("Play again"); }),
                 "the result");
        QCOMPARE(result->title(), QStringLiteral("You win"));
        QCOMPARE(result->text(), QStringLiteral("You win single game and get 150 chips"));
        QVERIFY(_client.waitFor([&] { return _client.money() == before + 50; }));
        result->ok();
        QVERIFY2(_client.waitFor([] { return SGlobal::getInstance()->state() == SGlobal::LOBBY; }), "back in the lobby");
    }
};

QTEST_MAIN(TestSingleGameEndToEnd)
#include "tst_singlegameendtoend.moc"
