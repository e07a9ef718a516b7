/*
 * Drives the one shared SGame with the messages a server would send and checks what the model
 * holds afterwards. LobbyWire plays the server: it pushes messages, answers calls that SSocketHTTP
 * has made, and repeats the authentication that can carry a game to restore. ErrorLines collects
 * the error lines, so that tests can tell a skipped message from an accepted one. The game object
 * outlives each test, so a test first starts a new duel and often leaves stale values in it on
 * purpose, to see that the next message clears them.
 */
#include "ErrorLines.h"
#include "Cells.h"
#include "LobbyWire.h"
#include "game/SGame.h"
#include "global/SGlobal.h"
#include "lobby/SLobby.h"
#include "logs/SLogs.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/SoundAsset.h"
#include "sockets/SSocketHTTP.h"
#include "sounds/SSounds.h"
#include "userinfo/UserInfoGorm.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

namespace {
// User ids are doubles, as numbers are in JSON, and compare exactly with uid().
constexpr double SELF = LobbyWire::PLAYER_UID;
constexpr double RIVAL = 77001;

// A player record in the form the wire uses; the model shows its avatarUrl as photo().
QJsonObject player(double id, const QString& name, bool vip = false)
{
    return {{"id", id}, {"name", name}, {"avatarUrl", "http://pictures/" + name}, {"socialId", ""}, {"vip", vip}};
}

// Turns a board into the flat list of codes that a restored game carries for each side.
QJsonArray field(const Cells& cells)
{
    QJsonArray codes;
    for (int code : cells.arShips())
        codes.append(code);
    return codes;
}

// Builds the codes of an otherwise empty board from pairs of cell index and code. An index counts
// along the rows, so 55 is column 5, row 5.
QJsonArray codesWith(std::initializer_list<std::pair<int, int>> cells)
{
    Cells board;
    for (const auto& [index, code] : cells) {
        const ColumnRow cell = Cells::getColumnRowByIndex(index);
        board.setCell(code, cell.column, cell.row);
    }
    return field(board);
}

// The same object for all tests, so boards, flags and turn carry over from one test to the next
// until a message resets them.
SGame* game()
{
    return SGame::getInstance();
}
}

// The game model as the server's battle messages drive it over the wire: the start, the two
// deploy messages, the shots both ways, a game restored from the authentication answer, and the
// game's share of the diagnostics.
class TestGame : public QObject
{
    Q_OBJECT

private:
    LobbyWire _wire;
    // Emptied before each test and each data row, so a count of lines covers the current row only.
    ErrorLines _errors;

    // A new duel between the player and the rival; selfFirst puts the player first in the list.
    void startDuel(bool selfFirst, int id = 501)
    {
        const QJsonObject self = player(SELF, "Corvina", true);
        const QJsonObject rival = player(RIVAL, "Brask");
        _wire.push("startGame", QJsonArray{QJsonObject{
                                    {"id", id},
                                    {"bet", 250},
                                    {"players", selfFirst ? QJsonArray{self, rival} : QJsonArray{rival, self}},
                                    {"turnTimeout", 30000},
                                }});
    }

    // Both fleets placed, the player's answer first.
    void deployBoth()
    {
        // The call goes straight to the socket and places no ships on the board, so tests that
        // need a fleet add it afterwards. It has to come first, because the wire answers a call
        // that was made.
        SSocketHTTP::getInstance()->call("deployShips", QJsonArray{1, 0, 0});
        _wire.answer("deployShips", true);
        _wire.push("opponentDeployFinished", QJsonArray{});
    }

    void fireAnswered(int index, const QJsonValue& result)
    {
        // The answer carries only a result code and no cell, so the index has to be set before the
        // answer arrives.
        game()->setFireIndex(index);
        SSocketHTTP::getInstance()->call("fire", QJsonArray{index});
        _wire.answer("fire", result);
    }

    static QJsonObject restoredGame(const QJsonObject& state, const QJsonArray& players, int id = 900)
    {
        QJsonObject game{{"id", id}, {"bet", 1000}, {"prize", 0}, {"winPoints", 0}, {"history", QJsonArray{}},
                         {"players", players}, {"turnTimeout", 30000}};
        // An empty state is left out altogether, which stands for a duel whose fleets are still
        // being placed.
        if (!state.isEmpty())
            game.insert("state", state);
        return game;
    }

    void restore(const QJsonObject& game)
    {
        // A game is restored only as part of an authentication answer, so the whole exchange is
        // repeated.
        _wire.authAgain(QJsonObject{{"userId", SELF}, {"game", game}});
    }

private slots:
    void initTestCase()
    {
        // The model exists before the connection, as in the start-up.
        QCOMPARE(game()->turnPosition(), -1);
        // These defaults can be checked only here, since the later tests all leave traces in the
        // shared model.
        QCOMPARE(game()->selfTurn(), false);
        QCOMPARE(game()->turns(), 0);
        QCOMPARE(game()->userInfo0(), nullptr);
        _wire.start();
        _errors.listen();
    }

    void init() { _errors.clear(); }

    void startGame_data()
    {
        QTest::addColumn<bool>("selfFirst");
        QTest::newRow("the player first") << true;
        QTest::newRow("the player second") << false;
    }

    // Sets the flags of an earlier game to true first, so the checks below prove that the message
    // resets them.
    void startGame()
    {
        QFETCH(bool, selfFirst);
        game()->setDeployFinished(true);
        game()->setSingle(true);
        game()->setTraining(true);
        // Created before the message, because the sound starts while the message is handled.
        QSignalSpy sound(ArtLibrary::getInstance()->sound(SSounds::startGame), &SoundAsset::started);
        startDuel(selfFirst);
        QCOMPARE(game()->id(), 501);
        QCOMPARE(game()->bet(), 250.0);
        QVERIFY(!game()->single());
        QVERIFY(!game()->training());
        QVERIFY(!game()->deployFinished());
        QVERIFY(!game()->opponentDeployFinished());
        QCOMPARE(game()->state(), 0);
        QCOMPARE(game()->thisUserInfoPosition(), selfFirst ? 0 : 1);
        QCOMPARE(game()->opponentPosition(), selfFirst ? 1 : 0);
        // The records keep the order of the message, so which one belongs to the player depends on
        // the position.
        UserInfoGorm* self = selfFirst ? game()->userInfo0() : game()->userInfo1();
        UserInfoGorm* rival = selfFirst ? game()->userInfo1() : game()->userInfo0();
        QCOMPARE(self->uid(), SELF);
        QCOMPARE(self->name(), QStringLiteral("Corvina"));
        QVERIFY(self->vip());
        QCOMPARE(rival->uid(), RIVAL);
        QCOMPARE(rival->photo(), QStringLiteral("http://pictures/Brask"));
        QVERIFY(!rival->vip());
        QCOMPARE(game()->userInfoOpponent(), rival);
        QCOMPARE(game()->turnUserInfo(), nullptr);
        QCOMPARE(game()->turnPosition(), -1);
        // The first of the list is already noted as the one to begin, although nobody holds the
        // turn until both fleets are placed.
        QCOMPARE(game()->firstTurnPositionUID(), selfFirst ? SELF : RIVAL);
        QCOMPARE(sound.count(), 1);
    }

    // Whichever deploy message comes second starts the shooting, with the first of the list.
    void deployOrders_data()
    {
        QTest::addColumn<bool>("selfFirst");
        QTest::addColumn<bool>("ownAnswerFirst");
        QTest::addColumn<bool>("deployError");
        QTest::newRow("own fleet first, player shoots first") << true << true << false;
        QTest::newRow("opponent's fleet first, player shoots first") << true << false << false;
        QTest::newRow("own fleet first, rival shoots first") << false << true << false;
        QTest::newRow("opponent's fleet first, rival shoots first") << false << false << false;
        QTest::newRow("an error answer counts as sent") << true << true << true;
    }

    // Sends the two deploy messages in either order. After the first, only its own flag may be set
    // and the turn stays at -1; after the second, the turn goes to position 0 in a single change,
    // whoever sits there.
    void deployOrders()
    {
        QFETCH(bool, selfFirst);
        QFETCH(bool, ownAnswerFirst);
        QFETCH(bool, deployError);
        startDuel(selfFirst);
        const auto ownAnswer = [&] {
            SSocketHTTP::getInstance()->call("deployShips", QJsonArray{1, 0, 0});
            if (deployError)
                _wire.answerError("deployShips", 17);
            else
                _wire.answer("deployShips", true);
        };
        const auto opponentDeploy = [&] { _wire.push("opponentDeployFinished", QJsonArray{}); };
        // Created after the duel has started, so a change made by the start itself is not counted.
        QSignalSpy turns(game(), &SGame::turnPositionChanged);
        if (ownAnswerFirst)
            ownAnswer();
        else
            opponentDeploy();
        QCOMPARE(game()->deployFinished(), ownAnswerFirst);
        QCOMPARE(game()->opponentDeployFinished(), !ownAnswerFirst);
        QCOMPARE(game()->turnPosition(), -1);
        QCOMPARE(turns.count(), 0);
        if (ownAnswerFirst)
            opponentDeploy();
        else
            ownAnswer();
        QVERIFY(game()->deployFinished());
        QVERIFY(game()->opponentDeployFinished());
        QCOMPARE(game()->turnPosition(), 0);
        QCOMPARE(game()->turnUserInfo(), game()->userInfo0());
        QCOMPARE(game()->selfTurn(), selfFirst);
        QCOMPARE(turns.count(), 1);
    }

    void fireAnswer_data()
    {
        QTest::addColumn<QJsonValue>("result");
        QTest::addColumn<bool>("error");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("selfKeepsTurn");
        QTest::newRow("water") << QJsonValue(1) << false << Cells::CELL_MISS << false;
        QTest::newRow("a ship") << QJsonValue(2) << false << Cells::CELL_HIT << true;
        QTest::newRow("any code of 2 or more") << QJsonValue(3) << false << 3 << true;
        // The failed shot leaves the cell empty, so it can still be shot at, but the turn goes to
        // the rival all the same.
        QTest::newRow("an error counts as 0") << QJsonValue() << true << Cells::CELL_EMPTY << false;
    }

    // The player comes first in the list and so holds the turn once both fleets are placed; a
    // result of 2 or more keeps it, a lower one hands it to the rival.
    void fireAnswer()
    {
        QFETCH(QJsonValue, result);
        QFETCH(bool, error);
        QFETCH(int, code);
        QFETCH(bool, selfKeepsTurn);
        startDuel(true);
        deployBoth();
        QVERIFY(game()->selfTurn());
        // A mark on another cell, to show that the answer changes only the cell that was shot at.
        game()->opponentCells().setCell(Cells::CELL_MISS, 3, 3);
        // Index 47 is row 4, column 7, because each row has ten cells: 4 * 10 + 7.
        game()->setFireIndex(47);
        SSocketHTTP::getInstance()->call("fire", QJsonArray{47});
        if (error)
            _wire.answerError("fire", 12);
        else
            _wire.answer("fire", result);
        QCOMPARE(game()->opponentCells().getCell(7, 4), code);
        QCOMPARE(game()->opponentCells().getCell(3, 3), Cells::CELL_MISS);
        QCOMPARE(game()->selfTurn(), selfKeepsTurn);
        QCOMPARE(game()->turnPosition(), selfKeepsTurn ? game()->thisUserInfoPosition() : game()->opponentPosition());
    }

    // The turn moves before the cell is rewritten; a cell shot at before keeps its code.
    void opponentFire_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("selfTurn");
        QTest::newRow("water") << Cells::CELL_EMPTY << Cells::CELL_MISS << true;
        QTest::newRow("a ship") << Cells::CELL_SHIP << Cells::CELL_HIT << false;
        QTest::newRow("again at a miss") << Cells::CELL_MISS << Cells::CELL_MISS << true;
        QTest::newRow("again at a hit") << Cells::CELL_HIT << Cells::CELL_HIT << false;
    }

    // Plays one shot of the rival at index 26, which is column 6, row 2. Water gives the turn to
    // the player and a ship leaves it with the rival, and a cell that was shot at before counts
    // the same way as the first time.
    void opponentFire()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(bool, selfTurn);
        startDuel(false);
        deployBoth();
        // The turn starts with the other side, so that the shot moves it.
        game()->setTurnPositionUID(selfTurn ? RIVAL : SELF);
        game()->cells().setCell(Cells::CELL_SHIP, 0, 0);
        game()->cells().setCell(before, 6, 2);
        QList<int> codesAtTurnChange;
        // Notes the code of the cell at the moment the turn changes. A watcher of the turn still
        // has to see the old code there.
        QMetaObject::Connection watcher = connect(game(), &SGame::turnUserInfoChanged, this, [&] {
            codesAtTurnChange << game()->cells().getCell(6, 2);
        });
        _wire.push("opponentFire", QJsonArray{26});
        // Cut before the first check, because a failed check leaves the test at once. The game
        // lives on, and its next signal would then reach a lambda that refers to a local list
        // which is gone.
        disconnect(watcher);
        QCOMPARE(game()->cells().getCell(6, 2), after);
        QCOMPARE(game()->cells().getCell(0, 0), Cells::CELL_SHIP);
        QCOMPARE(game()->selfTurn(), selfTurn);
        // One entry shows that the turn changed exactly once, and its value shows that the cell
        // was not rewritten yet.
        QCOMPARE(codesAtTurnChange, QList<int>{before});
        QVERIFY(_errors.lines().isEmpty());
    }

    // The rival already holds the turn: a hit keeps it, and no watcher of the turn hears anything.
    void opponentHitWhileHoldingTheTurnNotifiesNobody()
    {
        startDuel(false);
        deployBoth();
        // With false the ship lies along the row, so its first two cells are the indexes 22 and 23
        // fired at below.
        game()->cells().addShip(2, 2, 3, false);
        // Created after both fleets are placed, since handing the rival the first turn does
        // notify.
        QSignalSpy turnUser(game(), &SGame::turnUserInfoChanged);
        QSignalSpy turnPosition(game(), &SGame::turnPositionChanged);
        QSignalSpy selfTurn(game(), &SGame::selfTurnChanged);
        _wire.push("opponentFire", QJsonArray{22});
        _wire.push("opponentFire", QJsonArray{23});
        QCOMPARE(game()->cells().getCell(2, 2), Cells::CELL_HIT);
        QCOMPARE(game()->cells().getCell(3, 2), Cells::CELL_HIT);
        QCOMPARE(turnUser.count(), 0);
        QCOMPARE(turnPosition.count(), 0);
        QCOMPARE(selfTurn.count(), 0);
        QCOMPARE(game()->turnPosition(), game()->opponentPosition());
    }

    // Valid indexes are the whole numbers from 0 to 99. A text is refused even if it reads as a
    // number.
    void opponentFireOffTheBoardIsSkipped_data()
    {
        QTest::addColumn<QJsonValue>("params");
        QTest::newRow("index 100") << QJsonValue(QJsonArray{100});
        QTest::newRow("index -1") << QJsonValue(QJsonArray{-1});
        QTest::newRow("a fraction") << QJsonValue(QJsonArray{4.5});
        QTest::newRow("a text") << QJsonValue(QJsonArray{"7"});
        QTest::newRow("nothing") << QJsonValue(QJsonArray{});
    }

    // A refused shot leaves every cell and the turn as they were and writes exactly one error
    // line.
    void opponentFireOffTheBoardIsSkipped()
    {
        QFETCH(QJsonValue, params);
        startDuel(false);
        deployBoth();
        game()->cells().addShip(0, 0, 4, false);
        // A copy of the codes, so it keeps the state from before the message.
        const Cells::Codes before = game()->cells().arShips();
        _wire.push("opponentFire", params);
        QVERIFY(game()->cells().arShips() == before);
        QCOMPARE(game()->turnPosition(), game()->opponentPosition());
        QCOMPARE(_errors.lines().size(), 1);
        QVERIFY2(_errors.lines().constFirst().startsWith("SGame.opponentFire, wrong index : "), qPrintable(_errors.lines().constFirst()));
    }

    // The id 640 differs from the 9 in the message, so a replaced game would show at once.
    void startTournamentGameKeepsTheGame()
    {
        startDuel(true, 640);
        deployBoth();
        _wire.push("startTournamentGame", QJsonArray{QJsonObject{{"id", 9}}});
        QCOMPARE(game()->state(), 0);
        QCOMPARE(game()->id(), 640);
        QVERIFY(game()->deployFinished());
        QCOMPARE(game()->turnPosition(), 0);
    }

    // Records of a finished game that no field holds any more are released.
    void replacedPlayersAreReleased()
    {
        startDuel(true);
        // Guarded pointers turn null when the records are deleted. The second duel has the same
        // two players and still gets new records.
        QPointer<UserInfoGorm> first = game()->userInfo0();
        QPointer<UserInfoGorm> second = game()->userInfo1();
        startDuel(true);
        // The old records are released with a deferred delete, which needs this call as no event
        // loop is running.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        QVERIFY(second.isNull());
        QVERIFY(game()->userInfo0());
        QCOMPARE(game()->userInfoOpponent(), game()->userInfo1());
    }

    // A current player of 0 means that nobody holds the turn.
    void restoreWithSides_data()
    {
        QTest::addColumn<bool>("mySide");
        QTest::addColumn<bool>("opponentSide");
        QTest::addColumn<double>("currentPlayer");
        QTest::newRow("both sides, rival's turn") << true << true << RIVAL;
        QTest::newRow("both sides, own turn") << true << true << SELF;
        QTest::newRow("own side only, nobody's turn") << true << false << 0.0;
        QTest::newRow("opponent side only") << false << true << RIVAL;
        QTest::newRow("no side") << false << false << 0.0;
    }

    // Restores a game over a duel with marks on both boards and both fleets reported as placed. A
    // side in the answer replaces its board, and a missing side empties it, so nothing of the old
    // duel may remain.
    void restoreWithSides()
    {
        QFETCH(bool, mySide);
        QFETCH(bool, opponentSide);
        QFETCH(double, currentPlayer);
        startDuel(true);
        game()->cells().addShip(9, 0, 4, true);
        game()->opponentCells().setCell(Cells::CELL_HIT, 9, 9);
        game()->setDeployFinished(true);
        _wire.push("opponentDeployFinished", QJsonArray{});
        QJsonObject state{{"currentPlayer", currentPlayer}, {"timer", 12000}};
        // Covers an untouched ship cell, a hit and a miss, so each kind of code has to survive the
        // restore.
        const QJsonArray own = codesWith({{0, Cells::CELL_SHIP}, {1, Cells::CELL_HIT}, {55, Cells::CELL_MISS}});
        const QJsonArray theirs = codesWith({{10, Cells::CELL_HIT}, {11, Cells::CELL_MISS}});
        if (mySide)
            state.insert("mySide", QJsonObject{{"field", own}, {"ships", QJsonArray{QJsonArray{2, 0, 0}}}});
        if (opponentSide)
            state.insert("opponentSide", QJsonObject{{"field", theirs}, {"ships", QJsonArray{}}});
        SGlobal::getInstance()->setState(SGlobal::GAME);
        // The record of the diagnostics is kept between authentications until the next close.
        SLogs::getInstance()->authLog().clear();
        // The rival stands first in the list, so the player's position is 1 and the rival's is 0.
        restore(restoredGame(state, {player(RIVAL, "Brask"), player(SELF, "Corvina")}));
        QCOMPARE(game()->id(), 900);
        QCOMPARE(game()->bet(), 1000.0);
        QVERIFY(!game()->single());
        QCOMPARE(game()->thisUserInfoPosition(), 1);
        QCOMPARE(game()->userInfoOpponent()->uid(), RIVAL);
        QCOMPARE(game()->firstTurnPositionUID(), RIVAL);
        QCOMPARE(game()->turns(), 0);
        QVERIFY(game()->cells().arShips() == (mySide ? SGame::readField(own) : Cells().arShips()));
        QVERIFY(game()->opponentCells().arShips() == (opponentSide ? SGame::readField(theirs) : Cells().arShips()));
        // Without its own side the fleet is still to be placed; a missing opponent side keeps its flag.
        QCOMPARE(game()->deployFinished(), mySide);
        QVERIFY(game()->opponentDeployFinished());
        // The id of the current player is turned into a position in the list: 1 for the player, 0
        // for the rival and -1 for nobody.
        const int expectedTurn = currentPlayer == SELF ? 1 : currentPlayer == RIVAL ? 0 : -1;
        QCOMPARE(game()->turnPosition(), expectedTurn);
        QCOMPARE(game()->selfTurn(), currentPlayer == SELF);
        const QVariantMap authLog = SLogs::getInstance()->authLog();
        QCOMPARE(authLog.value("gameState"), QVariant("Standart"));
        QCOMPARE(authLog.value("gameId"), QVariant(900));
        // The entry is missing, not 0, when nobody holds the turn.
        QCOMPARE(authLog.contains("turnUserId"), currentPlayer != 0);
        if (currentPlayer != 0)
            QCOMPARE(authLog.value("turnUserId").toDouble(), currentPlayer);
        QVERIFY(_errors.lines().isEmpty());
    }

    // A duel restored while the fleets are placed: the first of the list shoots once both are down.
    void restoredPlacingDuelStartsWithTheFirstPlayer()
    {
        // The duel before had the player first, so the rival's turn at the end can only come from
        // the restored list.
        startDuel(true);
        restore(restoredGame({}, {player(RIVAL, "Brask"), player(SELF, "Corvina")}, 901));
        QVERIFY(!game()->deployFinished());
        QCOMPARE(game()->firstTurnPositionUID(), RIVAL);
        _wire.push("opponentDeployFinished", QJsonArray{});
        SSocketHTTP::getInstance()->call("deployShips", QJsonArray{1, 0, 0});
        _wire.answer("deployShips", true);
        QCOMPARE(game()->turnUserInfo()->uid(), RIVAL);
        QCOMPARE(game()->turnPosition(), 0);
    }

    // Fields that are not a list of exactly 100 numbers. The text "3" is not converted, and one
    // wrong entry spoils the whole field.
    void restoreWithABrokenSide_data()
    {
        QTest::addColumn<QJsonValue>("field");
        QTest::newRow("99 codes") << QJsonValue([] {
            QJsonArray codes = codesWith({});
            codes.removeLast();
            return codes;
        }());
        QTest::newRow("101 codes") << QJsonValue([] {
            QJsonArray codes = codesWith({});
            codes.append(0);
            return codes;
        }());
        QTest::newRow("a text among them") << QJsonValue([] {
            QJsonArray codes = codesWith({});
            codes.replace(40, "3");
            return codes;
        }());
        QTest::newRow("no field") << QJsonValue();
    }

    // A broken side is treated like an empty one: its board is cleared and its fleet does not
    // count as placed. The rest of the game is still restored.
    void restoreWithABrokenSide()
    {
        QFETCH(QJsonValue, field);
        startDuel(true);
        game()->cells().addShip(0, 0, 2, false);
        game()->opponentCells().setCell(Cells::CELL_HIT, 5, 5);
        QJsonObject side;
        if (!field.isUndefined())
            side.insert("field", field);
        restore(restoredGame(QJsonObject{{"currentPlayer", SELF}, {"mySide", side}, {"opponentSide", side}},
                             {player(SELF, "Corvina"), player(RIVAL, "Brask")}));
        QVERIFY(game()->cells().arShips() == Cells().arShips());
        QVERIFY(game()->opponentCells().arShips() == Cells().arShips());
        QVERIFY(!game()->deployFinished());
        QVERIFY(!game()->opponentDeployFinished());
        // One line for each side, the player's own first, since both are read in turn and the
        // first failure does not stop the second.
        QCOMPARE(_errors.lines().size(), 2);
        QVERIFY(_errors.lines().at(0).startsWith("SGame.restore, wrong mySide field : "));
        QVERIFY(_errors.lines().at(1).startsWith("SGame.restore, wrong opponentSide field : "));
    }

    // A restored game with one player has no opponent: handing the turn to the opponent keeps it.
    void restoreWithOnePlayer()
    {
        startDuel(true);
        restore(restoredGame(QJsonObject{{"currentPlayer", SELF}}, {player(SELF, "Corvina")}, 902));
        QCOMPARE(game()->userInfoOpponent(), nullptr);
        QCOMPARE(game()->thisUserInfoPosition(), 0);
        QCOMPARE(game()->opponentPosition(), 1);
        QCOMPARE(game()->turnPosition(), 0);
        // Water would normally pass the turn to position 1. Nobody sits there, so the player keeps
        // it.
        fireAnswered(3, 1);
        QCOMPARE(game()->turnPosition(), 0);
    }

    // A game counts as single when it has both a prize and win points, or when its history holds
    // exactly one game. A prize or points alone are not enough.
    void singleGameDetection_data()
    {
        QTest::addColumn<double>("prize");
        QTest::addColumn<double>("winPoints");
        QTest::addColumn<int>("history");
        QTest::addColumn<bool>("single");
        QTest::newRow("prize and points") << 300.0 << 5.0 << 0 << true;
        QTest::newRow("prize without points") << 300.0 << 0.0 << 0 << false;
        QTest::newRow("points without prize") << 0.0 << 5.0 << 0 << false;
        QTest::newRow("one game in the history") << 0.0 << 0.0 << 1 << true;
        QTest::newRow("two games in the history") << 0.0 << 0.0 << 2 << false;
    }

    void singleGameDetection()
    {
        QFETCH(double, prize);
        QFETCH(double, winPoints);
        QFETCH(int, history);
        QFETCH(bool, single);
        startDuel(false);
        QJsonArray games;
        for (int i = 0; i < history; ++i)
            games.append(QJsonObject{{"points", i}});
        // Nobody holds the turn in this state, so a turn at position 0 below can come only from
        // the game being single.
        QJsonObject restored = restoredGame(QJsonObject{{"currentPlayer", 0}}, {player(RIVAL, "Brask"), player(SELF, "Corvina")}, 903);
        restored.insert("prize", prize);
        restored.insert("winPoints", winPoints);
        restored.insert("history", games);
        SGlobal::getInstance()->setState(SGlobal::GAME);
        restore(restored);
        QCOMPARE(game()->single(), single);
        QCOMPARE(game()->id(), 903);
        if (single) {
            // Alone against the server: the player is the first and only player and holds the turn.
            QCOMPARE(game()->userInfo0(), SLobby::getInstance()->userInfo());
            QCOMPARE(game()->userInfo1(), nullptr);
            QCOMPARE(game()->thisUserInfoPosition(), 0);
            QCOMPARE(game()->turnPosition(), 0);
            QVERIFY(game()->selfTurn());
        } else {
            QCOMPARE(game()->userInfo0()->uid(), RIVAL);
            QCOMPARE(game()->thisUserInfoPosition(), 1);
            QCOMPARE(game()->turnPosition(), -1);
        }
        QCOMPARE(SLogs::getInstance()->authLog().value("gameState"), QVariant(single ? "Single" : "Standart"));
        // The model is shared, so the flag is put back for the tests that follow.
        game()->setSingle(false);
    }

    // An error, a bare flag as result or no game: nothing is restored, the diagnostics still come.
    void authWithoutAGameRestoresNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("an error") << 0;
        QTest::newRow("a bare flag") << 1;
        QTest::newRow("no game") << 2;
    }

    // Authenticates in the middle of a running duel with an answer that holds no game. The duel
    // has to go on unchanged, and the diagnostics then describe that running duel.
    void authWithoutAGameRestoresNothing()
    {
        QFETCH(int, kind);
        startDuel(true, 905);
        deployBoth();
        game()->cells().addShip(4, 4, 3, true);
        const Cells::Codes before = game()->cells().arShips();
        SGlobal::getInstance()->setState(SGlobal::GAME);
        // The call is made by hand, because authAgain would complete the authentication with a
        // regular answer and leave no room for an error or a bare flag.
        SSocketHTTP::getInstance()->auth();
        if (kind == 0)
            _wire.answerError("auth", 999);
        else
            _wire.answer("auth", kind == 1 ? QJsonValue(true) : QJsonValue(QJsonObject{{"userId", SELF}}));
        QCOMPARE(game()->id(), 905);
        QVERIFY(game()->cells().arShips() == before);
        QVERIFY(game()->deployFinished());
        QCOMPARE(game()->turnPosition(), 0);
        const QVariantMap authLog = SLogs::getInstance()->authLog();
        QCOMPARE(authLog.value("globalState"), QVariant("GAME"));
        QCOMPARE(authLog.value("gameId"), QVariant(905));
        // The player stands first in the list and both fleets are placed, so the name of the one
        // to shoot is the player's.
        QCOMPARE(authLog.value("turnUserName"), QVariant("Corvina"));
        // Ends each row with a regular authentication, so the next test does not start from the
        // failed one.
        _wire.authAgain(QJsonObject{{"userId", SELF}});
    }
};

QTEST_MAIN(TestGame)
#include "tst_game.moc"
