// Whole games against the real local server, each scenario in a process of its own (the client is
// made of singletons): a second client is this executable again, run with the name of its part.
// ctest-separate: gameOverTheSocket gameOverHttpPolling gameThroughACutSocket gameEndedWhileAwayIsToldOnReturn serverRestartForgetsTheGame twoClientsPlayEachOther duelsBetweenTwoClients aTournamentFromJoiningToItsPrize faultsAtTheMomentsThatMatter:bytewise-startup faultsAtTheMomentsThatMatter:bytewise-shot faultsAtTheMomentsThatMatter:merged-startup faultsAtTheMomentsThatMatter:merged-shot faultsAtTheMomentsThatMatter:split-startup faultsAtTheMomentsThatMatter:split-shot faultsAtTheMomentsThatMatter:silent-startup faultsAtTheMomentsThatMatter:silent-lobby faultsAtTheMomentsThatMatter:silent-placing faultsAtTheMomentsThatMatter:silent-shot faultsAtTheMomentsThatMatter:silent-gameover faultsAtTheMomentsThatMatter:reset-startup faultsAtTheMomentsThatMatter:reset-lobby faultsAtTheMomentsThatMatter:reset-placing faultsAtTheMomentsThatMatter:reset-shot faultsAtTheMomentsThatMatter:reset-gameover faultsAtTheMomentsThatMatter:oversized-startup faultsAtTheMomentsThatMatter:oversized-lobby faultsAtTheMomentsThatMatter:oversized-placing faultsAtTheMomentsThatMatter:oversized-shot faultsAtTheMomentsThatMatter:oversized-gameover

#include "BattleRecord.h"
#include "Cells.h"
#include "GOpponentShips.h"
#include "GShip.h"
#include "GShips.h"
#include "LocalServerProcess.h"
#include "PlayingClient.h"
#include "SecondClient.h"
#include "ShotPlanner.h"
#include "TcpRelay.h"
#include "components/lobby/duels/GroupDuelCanceled.h"
#include "components/lobby/duels/GroupDuelInvite.h"
#include "components/lobby/duels/GroupDuelRefuse.h"
#include "components/lobby/duels/GroupDuelRequest.h"
#include "components/lobby/duels/GroupDuelWaiting.h"
#include "components/lobby/rooms/GroupRooms.h"
#include "components/popups/GroupPopUp.h"
#include "components/userinfo/GroupUserInfo.h"
#include "components/lobby/tournament/GroupTournament.h"
#include "components/lobby/tournament/GroupTournamentWin.h"
#include "components/popups/SPopUps.h"
#include "game/GroupGameResult.h"
#include "game/SGame.h"
#include "global/SGlobal.h"
#include "connections/servers/HallData.h"
#include "global/ObjectListModel.h"
#include "lobby/SHalls.h"
#include "lobby/SLobby.h"
#include "lobby/STables.h"
#include "popupsSmall/SPopUpsSmall2.h"
#include "platform/Random.h"
#include "sockets/Call.h"
#include "sockets/SSocketHTTP.h"
#include "tidewarden.h"
#include "tournament/STournament.h"
#include "userinfo/UserInfoGorm.h"

#include <QProcess>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

Q_DECLARE_METATYPE(TcpRelay::Fault)

namespace {
constexpr double START_MONEY = 10000;
constexpr double CHEAPEST_BET = 100;

// A bot that comes at once and thinks for no time, and pings often enough for the client's
// watchdog, whose clock runs faster than the server's.
const QStringList QUICK_BOT{"--bot-delay-ms", "100", "--bot-think-ms", "1", "--seed", "7", "--ping-ms", "500"};
const QStringList NO_BOT{"--bot-delay-ms", "600000", "--ping-ms", "500"};
// A tournament that is over a few seconds after the server starts: long enough to join, enter
// and play one game.
constexpr qint64 TOURNAMENT_FEE = 500;
constexpr qint64 TOURNAMENT_CHIPS = 1000;
const QStringList SHORT_TOURNAMENT{"--tournament-ms", "25000", "--tournament-fee", QString::number(TOURNAMENT_FEE),
                                   "--tournament-chips", QString::number(TOURNAMENT_CHIPS)};
// A notice with characters of two, three and four bytes, for faults that cut characters in two.
const QStringList WIDE_NOTICE{"--notice", QStringLiteral("Добро пожаловать — ⚓ 🌊")};

// What the second client tells the first on its output, one line each.
const QByteArray FLEET_LINE = "e2e fleet:";
const QByteArray OWN_BOARD_LINE = "e2e own board:";
const QByteArray OPPONENT_BOARD_LINE = "e2e opponent board:";
const char* const TCP_PORT_VARIABLE = SecondClient::TCP_PORT_VARIABLE;
const char* const HTTP_PORT_VARIABLE = SecondClient::HTTP_PORT_VARIABLE;
const char* const TABLE_VARIABLE = "TW_E2E_TABLE";
const char* const DUEL_VARIABLE = "TW_E2E_DUEL";

// What the challenged client of the duels tells the challenger.
const QByteArray DUEL_UID_LINE = "e2e duel uid:";
const QByteArray DUEL_SECOND_REQUEST_LINE = "e2e duel second request";
const QByteArray DUEL_CANCELED_LINE = "e2e duel canceled";
const QByteArray DUEL_ROOMS_LINE = "e2e duel rooms";
const QByteArray DUEL_BACK_LINE = "e2e duel back in the lobby";
// The bets of the three challenges, as rows of the invitation's stakes.
constexpr int DUEL_REFUSED_ROW = 0;
constexpr int DUEL_WITHDRAWN_ROW = 1;
constexpr int DUEL_PLAYED_ROW = 2;
constexpr double DUEL_PLAYED_BET = 300;

SGame* game()
{
    return SGame::getInstance();
}

int codeAt(const Cells& board, int index)
{
    return board.arShips()[size_t(index)];
}

bool allShot(const QList<int>& cells, const QList<int>& shots)
{
    return !cells.isEmpty() && std::all_of(cells.begin(), cells.end(), [&](int cell) { return shots.contains(cell); });
}

QList<int> hitCells(const QMap<int, int>& shots)
{
    QList<int> cells;
    for (auto shot = shots.begin(); shot != shots.end(); ++shot) {
        if (shot.value() == Cells::CELL_HIT)
            cells.append(shot.key());
    }
    return cells;
}

QByteArray boardLine(const QByteArray& name, const Cells& board)
{
    QByteArrayList codes;
    for (const int code : board.arShips())
        codes.append(QByteArray::number(code));
    return name + ' ' + codes.join(' ');
}

// The numbers on the complete lines that begin with the name.
QList<int> numbersAfter(const QByteArray& output, const QByteArray& name)
{
    QList<int> numbers;
    for (const QByteArray& line : output.left(output.lastIndexOf('\n') + 1).split('\n')) {
        if (!line.startsWith(name))
            continue;
        for (const QByteArray& word : line.mid(name.size()).simplified().split(' '))
            numbers.append(word.toInt());
    }
    return numbers;
}

int fleetCells()
{
    int cells = 0;
    for (const GShips::Parking& ship : GShips::parking())
        cells += ship.size;
    return cells;
}

// The item of that name on the screen under the root, if any.
QQuickItem* itemNamed(QQuickItem* root, const QString& name)
{
    if (!root || root->objectName() == name)
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = itemNamed(child, name))
            return found;
    }
    return nullptr;
}

// The status that the game-over pop-up shows for the player's and the opponent's status values.
QString outcomeOf(int own, int opponent)
{
    return own > opponent ? QStringLiteral("win") : own < opponent ? QStringLiteral("lost") : QStringLiteral("duce");
}
}

class TestEndToEnd : public QObject
{
    Q_OBJECT

private:
    LocalServerProcess _server;
    PlayingClient _client;

    const BattleRecord& record() const { return _client.record(); }

    void startServer(const QStringList& options)
    {
        QVERIFY2(_server.start(options), qPrintable(_server.error()));
    }

    // Signed in, in the cheapest hall, at an own table.
    void openTable(quint16 tcpPort)
    {
        if (QTest::currentTestFailed())
            return;
        _client.start(PlayingClient::settingsFor(_server.httpPort(), tcpPort));
        QVERIFY2(_client.reachLobby(), qPrintable(_client.failure()));
        QCOMPARE(_client.money(), START_MONEY);
        QVERIFY2(_client.enterCheapestHall(), qPrintable(_client.failure()));
        QVERIFY2(_client.createTable(), qPrintable(_client.failure()));
    }

    // The server's notice, whole, in a dialog, which OK closes.
    void closeNotice(const QString& text)
    {
        const auto dialog = [] { return qobject_cast<GroupPopUp*>(SPopUps::getInstance()->selectedItem()); };
        QVERIFY2(_client.waitFor([&] { return dialog() != nullptr; }), "the notice");
        QCOMPARE(dialog()->text(), text);
        dialog()->ok();
    }

    // The connection was lost: the overlay shows, and a tap brings it back, signed in.
    void recover()
    {
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(_client.waitForOverlay(), qPrintable(_client.failure()));
        QVERIFY2(_client.tapOverlay(), qPrintable(_client.failure()));
        QVERIFY2(_client.waitFor([] { return SSocketHTTP::getInstance()->connectedAndAuth(); }), "signed in again");
    }

    // The game has begun at the player's table, who shoots first, and the fleet is placed.
    void beginAtOwnTable()
    {
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(_client.waitForGame(), qPrintable(_client.failure()));
        QCOMPARE(game()->bet(), CHEAPEST_BET);
        QCOMPARE(game()->userInfo0()->uid(), _client.uid());
        QCOMPARE(game()->thisUserInfoPosition(), 0);
        QVERIFY(game()->userInfoOpponent());
        QCOMPARE(game()->firstTurnPositionUID(), _client.uid());
        deploy();
    }

    void deploy()
    {
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(_client.deployFleet(), qPrintable(_client.failure()));
        QCOMPARE(record().fleet().size(), GShips::parking().size());
        QVERIFY(game()->deployFinished());
    }

    void playAgainstTheBot(bool overTheSocket)
    {
        startServer(QUICK_BOT);
        Random::get()->seed(11);
        openTable(overTheSocket ? _server.tcpPort() : 0);
        beginAtOwnTable();
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(_client.playUntil([] { return ShotPlanner::next(game()->opponentCells()); }),
                 qPrintable(_client.failure()));
        finishedOnTheBoards();
    }

    // A game played to its end: one fleet sunk, and the result says who sank whose.
    void finishedOnTheBoards(double bet = CHEAPEST_BET)
    {
        verifyBoards();
        if (QTest::currentTestFailed())
            return;
        const bool opponentSunk = allShot(BattleRecord::cellsOf(record().opponentShips()), hitCells(record().shots()));
        const bool ownSunk = allShot(BattleRecord::cellsOf(record().fleet()), record().opponentShots());
        QVERIFY2(opponentSunk != ownSunk, "exactly one fleet is sunk");
        qInfo().noquote() << (opponentSunk ? "the player sank the opponent's fleet" : "the opponent sank the player's fleet")
                          << "with" << (opponentSunk ? record().shots().size() : record().opponentShots().size()) << "shots";
        verifyResult(opponentSunk ? QStringLiteral("win") : QStringLiteral("lost"), bet);
    }

    // Both boards hold what the server judged, and show it: the answer to every own shot on the
    // opponent board, the opponent's shots on the own board, cells marked as unable to hold a
    // ship only where the opponent has none, and every ship where it stands, sunk or not.
    QString refusals()
    {
        QStringList said;
        for (const QJsonObject& error : record().fireErrors())
            said << QString::fromUtf8(QJsonDocument(error).toJson(QJsonDocument::Compact));
        return said.join(QStringLiteral(", "));
    }

    void verifyBoards()
    {
        QVERIFY2(_client.waitForBoardsDrawn(), qPrintable(_client.failure()));
        QVERIFY2(record().fireErrors().isEmpty(), qPrintable(QStringLiteral("the server refused a shot: ") + refusals()));
        const QList<ShipTriple> opponentFleet = record().opponentShips();
        QCOMPARE(opponentFleet.size(), GShips::parking().size());
        const QList<int> opponentCells = BattleRecord::cellsOf(opponentFleet);
        for (int index = 0; index < Cells::COUNT; ++index) {
            const int code = codeAt(game()->opponentCells(), index);
            const QByteArray where = "opponent cell " + QByteArray::number(index);
            if (record().shots().contains(index)) {
                QVERIFY2(code == record().shots().value(index), where);
                QVERIFY2(code == (opponentCells.contains(index) ? Cells::CELL_HIT : Cells::CELL_MISS), where);
            } else {
                QVERIFY2(code == Cells::CELL_EMPTY || (code == Cells::CELL_MISS && !opponentCells.contains(index)), where);
            }
        }
        const QList<int> ownCells = BattleRecord::cellsOf(record().fleet());
        const QList<int> opponentShots = record().opponentShots();
        for (int index = 0; index < Cells::COUNT; ++index) {
            const int code = codeAt(game()->cells(), index);
            const QByteArray where = "own cell " + QByteArray::number(index);
            if (opponentShots.contains(index))
                QVERIFY2(code == (ownCells.contains(index) ? Cells::CELL_HIT : Cells::CELL_MISS), where);
            else if (ownCells.contains(index))
                QVERIFY2(code == Cells::CELL_SHIP, where);
            else
                QVERIFY2(code == Cells::CELL_EMPTY || code == Cells::CELL_MISS, where);
        }
        verifyShipsDrawn(_client.opponentBoard()->ships(), opponentFleet, hitCells(record().shots()));
        verifyShipsDrawn(_client.ownFleet()->ships(), record().fleet(), opponentShots);
    }

    static void verifyShipsDrawn(const QList<GShip*>& drawn, const QList<ShipTriple>& fleet, const QList<int>& hits)
    {
        QCOMPARE(drawn.size(), fleet.size());
        for (const ShipTriple& ship : fleet) {
            const bool sunk = allShot(BattleRecord::cellsOf({ship}), hits);
            const auto standsThere = [&](const GShip* widget) {
                return widget->column() == ship.column && widget->row() == ship.row && widget->size() == ship.size
                       && widget->vertical() == ship.vertical && widget->down() == sunk;
            };
            QVERIFY2(std::any_of(drawn.begin(), drawn.end(), standsThere),
                     qPrintable(QStringLiteral("a %1ship of %2 at %3, %4").arg(sunk ? "sunk " : "").arg(ship.size)
                                    .arg(ship.column).arg(ship.row)));
        }
    }

    // The result as the server told it and as the player sees it: the outcome in the game-over
    // pop-up, and the purse after the stake was won or lost.
    void verifyResult(const QString& outcome, double bet = CHEAPEST_BET)
    {
        QVERIFY2(_client.waitForResult(), qPrintable(_client.failure()));
        const QJsonObject own = record().ownResult(_client.uid());
        const QJsonObject opponent = record().opponentResult(_client.uid());
        QCOMPARE(own.value("id").toDouble(), _client.uid());
        QCOMPARE(outcomeOf(own.value("status").toInt(), opponent.value("status").toInt()), outcome);
        const double won = outcome == QStringLiteral("win") ? bet : -bet;
        QCOMPARE(own.value("money").toDouble(), won);
        QCOMPARE(opponent.value("money").toDouble(), -won);
        QVERIFY2(_client.waitFor([&] { return record().money() == START_MONEY + won && _client.money() == *record().money(); }),
                 "the balance follows the server's purse");
        QCOMPARE(_client.money(), START_MONEY + won);
        QVERIFY2(_client.waitFor([this] { return _client.resultPopUp() != nullptr; }), "the game-over pop-up");
        const GroupGameResult* popUp = _client.resultPopUp();
        QVERIFY(popUp->userInfo1());
        QCOMPARE(popUp->status(), outcome);
        QCOMPARE(popUp->gameId(), game()->id());
        QCOMPARE(popUp->money1(), won);
        QCOMPARE(popUp->money0(), -won);
        QCOMPARE(popUp->userInfo1()->uid(), _client.uid());
    }

    // Closing the game-over pop-up leads back to the lobby and its rooms pop-up, in the hall.
    void closeResultBackToTheLobby()
    {
        QVERIFY2(_client.waitFor([this] { return SPopUps::getInstance()->selectedItem() == _client.resultPopUp()
                                                 && _client.resultPopUp(); }),
                 "the game-over pop-up on screen");
        _client.resultPopUp()->clickOk();
        QVERIFY2(_client.waitFor([this] {
                     return SGlobal::getInstance()->state() == SGlobal::LOBBY && _client.rooms()
                            && SHalls::getInstance()->state() == SHalls::ENTERED;
                 }),
                 "the lobby with the rooms pop-up in a hall");
        QVERIFY(!_client.resultPopUp());
        QCOMPARE(STables::getInstance()->state(), STables::NO);
        // After a sign-in that told the hall, the hall is known as the selected one alone.
        QCOMPARE(SHalls::getInstance()->selectedHall(), SHalls::getInstance()->hallAt(0));
        // The server tells the hall's tables again, so the rooms offer a new table at once.
        QVERIFY2(_client.waitFor([] {
                     return STables::getInstance()->acTables()->allRows().contains(QVariant(STables::CREATE));
                 }),
                 "the rooms pop-up offering to create a table");
    }

    template <class PopUpClass>
    PopUpClass* waitForPopUp()
    {
        PopUpClass* found = nullptr;
        _client.waitFor([&] { return (found = qobject_cast<PopUpClass*>(SPopUps::getInstance()->selectedItem())); });
        return found;
    }

    // The other player's profile, its Duel button, the bet of the row, and Invite: the
    // challenge goes out.
    bool challenge(double uid, int betRow)
    {
        SGlobal::getInstance()->showUserInfo(new UserInfoGorm(uid));
        auto* profile = waitForPopUp<GroupUserInfo>();
        if (!profile)
            return false;
        profile->clickDuel();
        auto* invite = waitForPopUp<GroupDuelInvite>();
        if (!invite || invite->userInfo()->uid() != uid)
            return false;
        invite->setSelectedIndex(betRow);
        invite->clickInvite();
        return invite->requesting();
    }

    // A duel game played to its end, seen from either side.
    void playDuelToItsEnd(double challengerUid)
    {
        QVERIFY2(_client.waitForGame(), qPrintable(_client.failure()));
        QCOMPARE(game()->bet(), DUEL_PLAYED_BET);
        QCOMPARE(game()->firstTurnPositionUID(), challengerUid);
        deploy();
        if (QTest::currentTestFailed())
            return;
        // The shot that sinks the last ship keeps the turn until the result comes.
        const auto opponentSunk = [] {
            const auto& codes = game()->opponentCells().arShips();
            return std::count(codes.begin(), codes.end(), int(Cells::CELL_HIT)) == fleetCells();
        };
        QVERIFY2(_client.playUntil([] { return ShotPlanner::next(game()->opponentCells()); }, opponentSunk),
                 qPrintable(_client.failure()));
        finishedOnTheBoards(DUEL_PLAYED_BET);
    }

    // Each board of one player agrees with the other player's board of the same fleet: a hit
    // there is a hit here, water shot at there is water here.
    void verifyBoardsAgree(const QList<int>& theirOwn, const QList<int>& theirView)
    {
        QCOMPARE(theirOwn.size(), Cells::COUNT);
        QCOMPARE(theirView.size(), Cells::COUNT);
        for (int index = 0; index < Cells::COUNT; ++index) {
            const QByteArray where = "cell " + QByteArray::number(index);
            const int mine = codeAt(game()->cells(), index);
            const int mySight = codeAt(game()->opponentCells(), index);
            QVERIFY2((mySight == Cells::CELL_HIT) == (theirOwn[index] == Cells::CELL_HIT), where);
            if (record().shots().value(index) == Cells::CELL_MISS)
                QVERIFY2(theirOwn[index] == Cells::CELL_MISS, where);
            QVERIFY2((theirView[index] == Cells::CELL_HIT) == (mine == Cells::CELL_HIT), where);
            if (theirView[index] == Cells::CELL_MISS)
                QVERIFY2(mine == Cells::CELL_EMPTY || mine == Cells::CELL_MISS, where);
        }
    }

private slots:
    void faultsAtTheMomentsThatMatter_data()
    {
        QTest::addColumn<TcpRelay::Fault>("fault");
        QTest::addColumn<QString>("moment");

        // Faults the connection must ride out without the player noticing.
        const QList<QPair<QString, TcpRelay::Fault>> harmless{{"bytewise", TcpRelay::Fault::ByteAtATime},
                                                               {"merged", TcpRelay::Fault::Merged},
                                                               {"split", TcpRelay::Fault::SplitCharacters}};
        for (const auto& [name, fault] : harmless)
            for (const QString moment : {"startup", "shot"})
                QTest::newRow(qPrintable(name + '-' + moment)) << fault << moment;
        // Faults that lose the connection: the overlay, a tap, and the game where the server has it.
        const QList<QPair<QString, TcpRelay::Fault>> breaking{{"silent", TcpRelay::Fault::Silent},
                                                              {"reset", TcpRelay::Fault::ResetMidMessage},
                                                              {"oversized", TcpRelay::Fault::OversizedFrame}};
        for (const auto& [name, fault] : breaking)
            for (const QString moment : {"startup", "lobby", "placing", "shot", "gameover"})
                QTest::newRow(qPrintable(name + '-' + moment)) << fault << moment;
    }

    // A whole game against the bot with one fault of the server's stream at one moment: during the
    // start-up, in the lobby, while placing, while a shot flies, or while the game-over pop-up is
    // open. Afterwards the player sees what the server holds: the same boards, the result and the
    // purse, and the lobby again, with no request left waiting for an answer.
    void faultsAtTheMomentsThatMatter()
    {
        QFETCH(TcpRelay::Fault, fault);
        QFETCH(QString, moment);
        // Only the server's notice has characters of more than one byte.
        const bool notice = fault == TcpRelay::Fault::SplitCharacters && moment == QStringLiteral("startup");
        startServer(notice ? QUICK_BOT + WIDE_NOTICE : QUICK_BOT);
        TcpRelay relay(_server.tcpPort());
        Random::get()->seed(15);
        const bool breaks = fault == TcpRelay::Fault::Silent || fault == TcpRelay::Fault::ResetMidMessage
                            || fault == TcpRelay::Fault::OversizedFrame;
        const auto faultAt = [&](const QString& here) {
            if (moment != here)
                return;
            relay.inject(fault);
            if (!breaks || here == QStringLiteral("startup") || here == QStringLiteral("shot"))
                return;
            recover();
        };

        faultAt(QStringLiteral("startup"));
        _client.start(PlayingClient::settingsFor(_server.httpPort(), relay.port()));
        if (breaks && moment == QStringLiteral("startup"))
            recover();
        QVERIFY2(_client.reachLobby(), qPrintable(_client.failure()));
        QCOMPARE(_client.money(), START_MONEY);
        if (notice)
            closeNotice(WIDE_NOTICE.last());
        faultAt(QStringLiteral("lobby"));
        QVERIFY2(_client.enterCheapestHall(), qPrintable(_client.failure()));
        QVERIFY2(_client.createTable(), qPrintable(_client.failure()));
        QVERIFY2(_client.waitForGame(), qPrintable(_client.failure()));
        const int gameId = record().gameId();
        faultAt(QStringLiteral("placing"));
        deploy();
        const auto planned = [] { return ShotPlanner::next(game()->opponentCells()); };
        QVERIFY2(_client.playUntil(planned, [this] { return record().shots().size() >= 3; }), qPrintable(_client.failure()));
        QVERIFY2(_client.waitFor([this] { return _client.holdsTurn(); }), "the own turn");
        faultAt(QStringLiteral("shot"));
        if (breaks && moment == QStringLiteral("shot")) {
            // The shot goes out; its answer meets the fault.
            const ColumnRow cell = Cells::getColumnRowByIndex(*planned());
            _client.click(_client.opponentBoard(), GShip::getXYCenter(cell.column, cell.row));
            recover();
        }
        QCOMPARE(record().gameId(), gameId);
        QVERIFY2(_client.playUntil(planned), qPrintable(_client.failure()));
        finishedOnTheBoards();
        if (QTest::currentTestFailed())
            return;
        const double purse = _client.money();
        faultAt(QStringLiteral("gameover"));
        if (breaks && moment == QStringLiteral("gameover")) {
            QVERIFY2(_client.reachLobby(), qPrintable(_client.failure()));
            QCOMPARE(_client.money(), purse);
        } else {
            closeResultBackToTheLobby();
        }
        // Only the requests that this server takes without an answer wait for one.
        const QStringList quiet{"updateSocialInfo", "setSubscribeMode", "changeLanguage", "updateSocialFriends",
                                "notificationReceived", "log"};
        const auto answered = [&] {
            const QStringList open = Call::openMethods();
            return std::all_of(open.begin(), open.end(), [&](const QString& method) { return quiet.contains(method); });
        };
        QVERIFY2(_client.waitFor(answered), qPrintable(Call::openMethods().join(' ')));
    }

    void gameOverTheSocket()
    {
        playAgainstTheBot(true);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!SSocketHTTP::getInstance()->isHTTP());
        closeResultBackToTheLobby();
    }

    void gameOverHttpPolling()
    {
        // No socket endpoint: the client polls from the start.
        playAgainstTheBot(false);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(SSocketHTTP::getInstance()->isHTTP());
        closeResultBackToTheLobby();
    }

    // The network fails in the middle of the game: the overlay shows, a tap brings the
    // connection back, the sign-in answer restores the game with what the bot did meanwhile,
    // the game goes on, and the player gives up.
    void gameThroughACutSocket()
    {
        startServer(QUICK_BOT);
        TcpRelay relay(_server.tcpPort());
        Random::get()->seed(12);
        openTable(relay.port());
        beginAtOwnTable();
        if (QTest::currentTestFailed())
            return;
        const auto planned = [] { return ShotPlanner::next(game()->opponentCells()); };
        constexpr int SHOTS_BEFORE_THE_CUT = 8;
        QVERIFY2(_client.playUntil(planned, [this] { return record().shots().size() >= SHOTS_BEFORE_THE_CUT; }),
                 qPrintable(_client.failure()));
        QVERIFY(!record().over());
        const int gameId = record().gameId();
        const QMap<int, int> judged = record().shots();
        const QList<int> shotAtBefore = record().opponentShots();

        relay.cut();
        QVERIFY2(_client.waitForOverlay(), qPrintable(_client.failure()));
        QCOMPARE(SGlobal::getInstance()->state(), SGlobal::GAME);
        QVERIFY2(_client.tapOverlay(), qPrintable(_client.failure()));
        QVERIFY(SSocketHTTP::getInstance()->connectedAndAuth());
        QVERIFY(record().restored());
        QCOMPARE(relay.connectionCount(), 2);
        QCOMPARE(record().gameId(), gameId);
        QCOMPARE(game()->id(), gameId);
        QCOMPARE(SGlobal::getInstance()->state(), SGlobal::GAME);
        QVERIFY(game()->deployFinished());
        QVERIFY(game()->opponentDeployFinished());
        for (auto shot = judged.begin(); shot != judged.end(); ++shot)
            QCOMPARE(record().shots().value(shot.key()), shot.value());
        for (const int index : shotAtBefore)
            QVERIFY(record().opponentShots().contains(index));
        qInfo() << "the opponent shot" << record().opponentShots().size() - shotAtBefore.size() << "times while the player was away";

        constexpr int SHOTS_AFTER_THE_CUT = 4;
        const int answered = record().answeredShots();
        QVERIFY2(_client.playUntil(planned, [&] { return record().answeredShots() >= answered + SHOTS_AFTER_THE_CUT; }),
                 qPrintable(_client.failure()));
        QVERIFY(!record().over());
        QVERIFY2(_client.surrender(), qPrintable(_client.failure()));
        verifyBoards();
        if (QTest::currentTestFailed())
            return;
        verifyResult(QStringLiteral("lost"));
        if (QTest::currentTestFailed())
            return;
        closeResultBackToTheLobby();
    }

    // The network fails on the player's turn and stays down until the turn is over: the server
    // ends the game, lost by time-out, and tells the player so after the next sign-in, which
    // finds no game to restore: the lobby, the game-over pop-up and the purse after the loss.
    void gameEndedWhileAwayIsToldOnReturn()
    {
        startServer(QStringList{"--turn-ms", "3000"} + QUICK_BOT);
        TcpRelay relay(_server.tcpPort());
        Random::get()->seed(14);
        openTable(relay.port());
        beginAtOwnTable();
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(_client.waitFor([this] { return _client.holdsTurn(); }), "the first turn");

        relay.cut();
        QVERIFY2(_client.waitForOverlay(), qPrintable(_client.failure()));
        QByteArray log;
        QVERIFY2(_client.waitFor([&] {
                     log += _server.readLog();
                     return log.contains("over by time-out");
                 }),
                 log.constData());
        QVERIFY(!record().over());
        QVERIFY2(_client.tapOverlay(), qPrintable(_client.failure()));
        QVERIFY(SSocketHTTP::getInstance()->connectedAndAuth());
        QVERIFY(!record().restored());
        verifyResult(QStringLiteral("lost"));
        if (QTest::currentTestFailed())
            return;
        closeResultBackToTheLobby();
    }

    // The server goes down in the middle of the game and comes back on the same ports, knowing
    // nobody: the player's token is refused, the next tap signs in a new guest, and the player
    // is in the lobby with a fresh purse, with no trace of the lost game, and can play again.
    void serverRestartForgetsTheGame()
    {
        startServer(QUICK_BOT);
        Random::get()->seed(13);
        openTable(_server.tcpPort());
        beginAtOwnTable();
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(_client.playUntil([] { return ShotPlanner::next(game()->opponentCells()); },
                                   [this] { return record().shots().size() >= 4; }),
                 qPrintable(_client.failure()));
        const double lostUid = _client.uid();

        QVERIFY2(_server.restart(), qPrintable(_server.error()));
        QVERIFY2(_client.waitForOverlay(), qPrintable(_client.failure()));
        QVERIFY2(_client.tapOverlay(), qPrintable(_client.failure()));
        QVERIFY(!SSocketHTTP::getInstance()->connectedAndAuth());
        QVERIFY2(SSocketHTTP::getInstance()->token().isEmpty(), "the refused token is forgotten");
        QVERIFY2(_client.waitForOverlay(), qPrintable(_client.failure()));
        QVERIFY2(_client.tapOverlay(), qPrintable(_client.failure()));
        QVERIFY(SSocketHTTP::getInstance()->connectedAndAuth());

        QVERIFY2(_client.reachLobby(), qPrintable(_client.failure()));
        QVERIFY(!tidewarden::getInstance()->groupMain()->groupGame()->visible());
        QVERIFY(_client.uid() != lostUid);
        QVERIFY(_client.waitFor([this] { return _client.money() == START_MONEY; }));
        QVERIFY(!record().over());
        QVERIFY(!_client.resultPopUp());
        QVERIFY2(_client.enterCheapestHall(), qPrintable(_client.failure()));
        QVERIFY2(_client.createTable(), qPrintable(_client.failure()));
        beginAtOwnTable();
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(_client.fireAt(*ShotPlanner::next(game()->opponentCells())), qPrintable(_client.failure()));
        QVERIFY(record().fireErrors().isEmpty());
    }

    // Two players at one table, the second a client in a process of its own. Each tells the
    // other nothing but its fleet, through the test: the first player misses once, the second
    // shoots until it misses, and then the first sinks the second's whole fleet, one hit after
    // the other. Both see the result, their purses and each other's shots on their boards.
    void twoClientsPlayEachOther()
    {
        startServer(NO_BOT);
        Random::get()->seed(21);
        openTable(_server.tcpPort());
        if (QTest::currentTestFailed())
            return;
        SecondClient secondClient;
        QVERIFY(secondClient.start(QStringLiteral("secondClientAtTheTable"), _server.tcpPort(), _server.httpPort(), TABLE_VARIABLE,
                                   QString::number(_client.uid(), 'f', 0)));
        QProcess& second = secondClient.process();
        const QByteArray& output = secondClient.output();
        const auto secondFinished = [&] { return secondClient.finished(); };

        beginAtOwnTable();
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(_client.waitFor([&] { return numbersAfter(output, FLEET_LINE).size() == fleetCells() || secondFinished(); }),
                 output.constData());
        const QList<int> theirFleet = numbersAfter(output, FLEET_LINE);
        QCOMPARE(theirFleet.size(), fleetCells());

        int water = 0;
        while (theirFleet.contains(water))
            ++water;
        QVERIFY2(_client.fireAt(water), qPrintable(_client.failure()));
        QCOMPARE(record().shots().value(water), int(Cells::CELL_MISS));
        for (const int cell : theirFleet) {
            QVERIFY2(_client.waitFor([this] { return _client.holdsTurn() || record().over(); }), output.constData());
            QVERIFY(!record().over());
            QVERIFY2(_client.fireAt(cell), qPrintable(_client.failure()));
            QCOMPARE(record().shots().value(cell), int(Cells::CELL_HIT));
        }
        verifyBoards();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!record().opponentShots().isEmpty());
        verifyResult(QStringLiteral("win"));
        if (QTest::currentTestFailed())
            return;

        QVERIFY2(_client.waitFor(secondFinished), output.constData());
        QVERIFY2(second.exitStatus() == QProcess::NormalExit && second.exitCode() == 0, output.constData());
        verifyBoardsAgree(numbersAfter(output, OWN_BOARD_LINE), numbersAfter(output, OPPONENT_BOARD_LINE));
        if (QTest::currentTestFailed())
            return;
        closeResultBackToTheLobby();
    }

    // Two clients in processes of their own, the second one challenged three times from the
    // first one's profile of it: it refuses the first challenge, which the challenger is told; the
    // challenger withdraws the second, which the second client is told; the third comes as a
    // toast while the second client has the rooms pop-up open, and a tap on it leads to the
    // challenge, which it accepts. The game at the third bet is played to its end; then, as a
    // person would, the winner or loser challenges again from the opponent's avatar in the
    // game-over pop-up, and the second client, back in the lobby, refuses.
    void duelsBetweenTwoClients()
    {
        startServer(NO_BOT);
        Random::get()->seed(31);
        _client.start(PlayingClient::settingsFor(_server.httpPort(), _server.tcpPort()));
        QVERIFY2(_client.reachLobby(), qPrintable(_client.failure()));
        SecondClient secondClient;
        QVERIFY(secondClient.start(QStringLiteral("secondClientOfTheDuels"), _server.tcpPort(), _server.httpPort(), DUEL_VARIABLE,
                                   QString::number(_client.uid(), 'f', 0)));
        QProcess& second = secondClient.process();
        const QByteArray& output = secondClient.output();
        const auto secondFinished = [&] { return secondClient.finished(); };
        const auto told = [&](const QByteArray& line) {
            return _client.waitFor([&] { return output.contains(line) || secondFinished(); }) && output.contains(line);
        };

        QVERIFY2(told(DUEL_UID_LINE), output.constData());
        QVERIFY2(_client.waitFor([&] { return numbersAfter(output, DUEL_UID_LINE).size() == 1; }), output.constData());
        const double theirUid = numbersAfter(output, DUEL_UID_LINE).first();

        QVERIFY(challenge(theirUid, DUEL_REFUSED_ROW));
        auto* refusal = waitForPopUp<GroupDuelRefuse>();
        QVERIFY2(refusal, output.constData());
        QCOMPARE(refusal->userInfo()->uid(), theirUid);
        QCOMPARE(refusal->bet(), 100);
        QCOMPARE(SPopUps::getInstance()->length(), 1);
        refusal->clickButtonClose();

        QVERIFY(challenge(theirUid, DUEL_WITHDRAWN_ROW));
        auto* waiting = waitForPopUp<GroupDuelWaiting>();
        QVERIFY2(waiting, output.constData());
        QCOMPARE(waiting->bet(), 200);
        QVERIFY2(told(DUEL_SECOND_REQUEST_LINE), output.constData());
        waiting->clickCancel();
        QVERIFY2(told(DUEL_CANCELED_LINE), output.constData());

        QVERIFY2(told(DUEL_ROOMS_LINE), output.constData());
        QVERIFY(challenge(theirUid, DUEL_PLAYED_ROW));
        playDuelToItsEnd(_client.uid());
        if (QTest::currentTestFailed())
            return;

        QVERIFY2(told(DUEL_BACK_LINE), output.constData());
        _client.resultPopUp()->clickAvatar0();
        auto* profile = waitForPopUp<GroupUserInfo>();
        QVERIFY(profile);
        QCOMPARE(profile->userInfo()->uid(), theirUid);
        profile->clickDuel();
        auto* invite = waitForPopUp<GroupDuelInvite>();
        QVERIFY(invite);
        invite->clickInvite();
        refusal = waitForPopUp<GroupDuelRefuse>();
        QVERIFY2(refusal, output.constData());
        QCOMPARE(refusal->bet(), 100);
        QVERIFY2(_client.waitFor(secondFinished), output.constData());
        QVERIFY2(second.exitStatus() == QProcess::NormalExit && second.exitCode() == 0, output.constData());
    }

    // The challenged player of duelsBetweenTwoClients, which runs it.
    void secondClientOfTheDuels()
    {
        if (!qEnvironmentVariableIsSet(DUEL_VARIABLE))
            QSKIP("the second client of duelsBetweenTwoClients, which runs it");
        const double challenger = qEnvironmentVariable(DUEL_VARIABLE).toDouble();
        Random::get()->seed(32);
        _client.start(PlayingClient::settingsFor(quint16(qEnvironmentVariableIntValue(HTTP_PORT_VARIABLE)),
                                                 quint16(qEnvironmentVariableIntValue(TCP_PORT_VARIABLE))));
        QVERIFY2(_client.reachLobby(), qPrintable(_client.failure()));
        tell(DUEL_UID_LINE + ' ' + QByteArray::number(qint64(_client.uid())));

        QPointer<GroupDuelRequest> request = waitForPopUp<GroupDuelRequest>();
        QVERIFY(request);
        QCOMPARE(request->userInfo()->uid(), challenger);
        QCOMPARE(request->bet(), 100);
        request->clickRefuse();

        QVERIFY(_client.waitFor([&] { return !request; }));
        request = waitForPopUp<GroupDuelRequest>();
        QVERIFY(request);
        QCOMPARE(request->bet(), 200);
        tell(DUEL_SECOND_REQUEST_LINE);
        auto* canceled = waitForPopUp<GroupDuelCanceled>();
        QVERIFY(canceled);
        QCOMPARE(canceled->userInfo()->uid(), challenger);
        QCOMPARE(canceled->bet(), 200);
        tell(DUEL_CANCELED_LINE);
        canceled->clickButtonClose();

        QVERIFY2(_client.enterCheapestHall(), qPrintable(_client.failure()));
        tell(DUEL_ROOMS_LINE);
        SPopUpsSmall2* toasts = SPopUpsSmall2::getInstance();
        QVERIFY(_client.waitFor([&] { return toasts->length() == 1; }));
        QVERIFY(_client.rooms());
        QCOMPARE(toasts->queued().first()->label(), QStringLiteral("300"));
        toasts->queued().first()->tap();
        request = waitForPopUp<GroupDuelRequest>();
        QVERIFY(request);
        QCOMPARE(request->bet(), int(DUEL_PLAYED_BET));
        QVERIFY(!_client.rooms());
        request->clickAccept();
        playDuelToItsEnd(challenger);
        if (QTest::currentTestFailed())
            return;

        closeResultBackToTheLobby();
        tell(DUEL_BACK_LINE);
        QVERIFY(_client.waitFor([&] { return toasts->length() == 1; }));
        toasts->queued().first()->tap();
        request = waitForPopUp<GroupDuelRequest>();
        QVERIFY(request);
        QCOMPARE(request->userInfo()->uid(), challenger);
        // The refusal has reached the server once its answer is back.
        const int open = Call::openCount();
        request->clickRefuse();
        QVERIFY(_client.waitFor([open] { return Call::openCount() == open; }));
    }

    // The player joins the running tournament from the lobby's tournament button, pays the fee,
    // enters it and loses a game to the bot in its hall for tournament chips, leaves its halls,
    // and, when the tournament is over, is the only participant and so wins the first prize: its
    // money with the jackpot's share, paid to the player's own chips, and told in the prize
    // pop-up.
    void aTournamentFromJoiningToItsPrize()
    {
        startServer(QUICK_BOT + SHORT_TOURNAMENT);
        Random::get()->seed(15);
        _client.start(PlayingClient::settingsFor(_server.httpPort(), _server.tcpPort()));
        QVERIFY2(_client.reachLobby(), qPrintable(_client.failure()));
        STournament* tournament = STournament::getInstance();
        // The client's stepped clock keeps no pace with the server's, so only the server says
        // whether the tournament runs.
        QVERIFY2(_client.waitFor([tournament] { return tournament->id() != 0; }), "the tournament told");

        QQuickItem* button = nullptr;
        QVERIFY2(_client.waitFor([&] {
                     button = itemNamed(_client.window()->contentItem(), QStringLiteral("buttonTournaments"));
                     return button && button->isVisible() && button->width() > 0;
                 }),
                 "the lobby's tournament button");
        _client.click(button, QPointF(button->width() / 2, button->height() / 2));
        const auto window = [] { return qobject_cast<GroupTournament*>(SPopUps::getInstance()->selectedItem()); };
        QVERIFY2(_client.waitFor([&] { return window() && _client.viewOf(window()); }), "the tournament window");
        QCOMPARE(window()->startMoney(), QString::number(TOURNAMENT_FEE));
        window()->clickJoin();
        UserInfoGorm* player = SLobby::getInstance()->userInfo();
        QVERIFY2(_client.waitFor([&] { return tournament->joined() && player->tournamentMoney() == TOURNAMENT_CHIPS; }),
                 "joined, with the tournament's chips");
        QVERIFY2(_client.waitFor([this] { return _client.money() == START_MONEY - TOURNAMENT_FEE; }), "the fee paid");
        QCOMPARE(player->tournamentPlace(), 1);

        window()->clickPlay();
        QVERIFY2(_client.waitFor([&] {
                     SHalls* halls = SHalls::getInstance();
                     return tournament->entered() && _client.rooms() && halls->state() == SHalls::ENTERED
                            && halls->acHalls()->count() == 1 && halls->hallAt(0)->bet() == CHEAPEST_BET;
                 }),
                 "in the tournament's hall");
        QVERIFY2(_client.createTable(), qPrintable(_client.failure()));
        beginAtOwnTable();
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(_client.playUntil([] { return ShotPlanner::next(game()->opponentCells()); },
                                   [this] { return record().shots().size() >= 3; }),
                 qPrintable(_client.failure()));
        QVERIFY2(_client.surrender(), qPrintable(_client.failure()));
        QVERIFY2(_client.waitFor([&] { return player->tournamentMoney() == TOURNAMENT_CHIPS - CHEAPEST_BET; }),
                 "the stake lost from the tournament's chips");
        QCOMPARE(_client.money(), START_MONEY - TOURNAMENT_FEE);
        QVERIFY2(_client.waitFor([this] { return _client.resultPopUp() != nullptr
                                                 && SPopUps::getInstance()->selectedItem() == _client.resultPopUp(); }),
                 "the game-over pop-up");
        _client.resultPopUp()->clickOk();
        QVERIFY2(_client.waitFor([this] { return _client.rooms() != nullptr; }), "back to the tournament's rooms");
        _client.rooms()->clickClose();
        QVERIFY2(_client.waitFor([&] { return !tournament->entered() && SHalls::getInstance()->acHalls()->count() == 4; }),
                 "out of the tournament's halls");

        const auto prize = [] { return qobject_cast<GroupTournamentWin*>(SPopUps::getInstance()->selectedItem()); };
        QVERIFY2(_client.waitFor([&] { return prize() && _client.viewOf(prize()); }), "the prize pop-up");
        // The only participant: the first prize, 1000, and its share of the jackpot, half the fee.
        QCOMPARE(prize()->place(), 1);
        QCOMPARE(prize()->participantCount(), 1);
        QCOMPARE(prize()->money(), 1100);
        QVERIFY2(_client.waitFor([this] { return _client.money() == START_MONEY - TOURNAMENT_FEE + 1100; }),
                 "the prize paid");
        QVERIFY2(_client.waitFor([&] { return tournament->status() == STournament::END; }), "the tournament over");
        QVERIFY(!tournament->joined());
        QVERIFY(!tournament->entered());
        prize()->clickOk();
        QVERIFY2(_client.waitFor([] { return SPopUps::getInstance()->length() == 0; }), "the prize pop-up closed");
    }

    // The second player of twoClientsPlayEachOther, which runs it.
    void secondClientAtTheTable()
    {
        if (!qEnvironmentVariableIsSet(TABLE_VARIABLE))
            QSKIP("the second client of twoClientsPlayEachOther, which runs it");
        const double creator = qEnvironmentVariable(TABLE_VARIABLE).toDouble();
        Random::get()->seed(22);
        _client.start(PlayingClient::settingsFor(quint16(qEnvironmentVariableIntValue(HTTP_PORT_VARIABLE)),
                                                 quint16(qEnvironmentVariableIntValue(TCP_PORT_VARIABLE))));
        QVERIFY2(_client.reachLobby(), qPrintable(_client.failure()));
        QVERIFY2(_client.enterCheapestHall(), qPrintable(_client.failure()));
        QVERIFY2(_client.joinTable(creator), qPrintable(_client.failure()));
        QCOMPARE(game()->thisUserInfoPosition(), 1);
        QCOMPARE(game()->userInfoOpponent()->uid(), creator);
        QCOMPARE(game()->firstTurnPositionUID(), creator);
        deploy();
        if (QTest::currentTestFailed())
            return;
        QByteArrayList cells;
        for (const int cell : BattleRecord::cellsOf(record().fleet()))
            cells.append(QByteArray::number(cell));
        tell(FLEET_LINE + ' ' + cells.join(' '));

        QVERIFY2(_client.playUntil([] { return ShotPlanner::next(game()->opponentCells()); }), qPrintable(_client.failure()));
        verifyBoards();
        if (QTest::currentTestFailed())
            return;
        verifyResult(QStringLiteral("lost"));
        if (QTest::currentTestFailed())
            return;
        tell(boardLine(OWN_BOARD_LINE, game()->cells()));
        tell(boardLine(OPPONENT_BOARD_LINE, game()->opponentCells()));
        closeResultBackToTheLobby();
    }
};

QTEST_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
