/*
 * Drives a duel from the player's side through a scripted server and a hand-moved clock, then
 * checks what the opponent board, the cannon and the cell codes in SGame have become. A release on
 * the board gives up the turn and starts the cannon's delay; when that runs out the fire request
 * goes out, and the scripted answer comes back as markers, sounds and marked cells. Server pushes
 * such as showShips and a repeated sign-in reach the same board by other ways. One board, fleet
 * and cannon serve the whole run, so init() starts a new duel before each test and data row. Time
 * stands still until a test advances it, and frame work such as aiming is stepped by ticks.
 */
#include "ErrorLines.h"
#include "Cells.h"
#include "GCannon.h"
#include "GCusror.h"
#include "GOpponentShips.h"
#include "GShip.h"
#include "GShipN.h"
#include "GShips.h"
#include "GShot.h"
#include "GShotHit.h"
#include "LobbyWire.h"
#include "MarkerPool.h"
#include "game/SGame.h"
#include "global/SGlobal.h"
#include "logs/SLogs.h"
#include "platform/Clock.h"
#include "platform/EnterFrame.h"
#include "platform/Random.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/SoundAsset.h"
#include "sockets/Requests.h"
#include "sockets/SSocketHTTP.h"
#include "sounds/SSoundsGame.h"

#include <QJsonArray>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

namespace {
constexpr double SELF = LobbyWire::PLAYER_UID;
// Must differ from SELF: the tests hand the turn over by uid, and with equal ids the rival's turn
// could not be told from the player's.
constexpr double RIVAL = 99003;

Cells& theirs()
{
    return SGame::getInstance()->opponentCells();
}

QSet<int> indexesHolding(const Cells& cells, int code)
{
    // Indexes run row by row, ten to a row, so column 6 of row 7 is 76.
    QSet<int> result;
    for (int index = 0; index < Cells::COUNT; ++index) {
        if (cells.arShips()[size_t(index)] == code)
            result.insert(index);
    }
    return result;
}

template <class Marker>
QSet<int> cellsOf(const QList<Marker*>& markers)
{
    // Being a set, the result hides two markers on one cell. Tests that must rule out doubles also
    // compare the length of the marker list.
    QSet<int> result;
    for (const Marker* marker : markers)
        result.insert(Cells::getCellIndex(marker->columnRow().column, marker->columnRow().row));
    return result;
}

QJsonArray fieldWith(std::initializer_list<std::pair<int, int>> codes)
{
    // A field as the server sends it: one number per cell in index order, 0 where nothing was shot
    // at. The restore test shows the other codes: {44, 2} comes back as a hit and {99, 1} as a
    // miss. If an index is given twice, the later pair wins.
    QJsonArray field;
    for (int i = 0; i < Cells::COUNT; ++i)
        field.append(0);
    for (const auto& [index, code] : codes)
        field.replace(index, code);
    return field;
}
}

// The opponent board, the cannon and the crosshair: aiming on every frame, firing with its delay
// by row, the answer's markers and the marked cells, the ships the server shows, the restored
// opponent side, and a new game or a restore that clears the board.
class TestOpponent : public QObject
{
    Q_OBJECT

private:
    LobbyWire _wire;
    QQuickWindow _window;
    // Created once in initTestCase() and kept for the run. Markers and ships of one test are gone
    // in the next only because starting a duel clears the board.
    GOpponentShips* _board = nullptr;
    GShips* _own = nullptr;
    GCannon* _cannon = nullptr;
    ErrorLines _errors;

    // A duel in which the player shoots first and both fleets are placed.
    void ownTurn()
    {
        _wire.push("startGame", QJsonArray{QJsonObject{
                                    {"id", 61},
                                    {"players", QJsonArray{QJsonObject{{"id", SELF}, {"name", "Corvina"}},
                                                           QJsonObject{{"id", RIVAL}, {"name", "Brask"}}}},
                                }});
        // The draw is scripted before the fleet is deployed, and the opponent's push follows the
        // answer to deployShips. The closing check makes sure a test starts with the turn really
        // on the player's side, since a release at another time fires nothing.
        Random::get()->script({0.0});
        _own->deploy();
        _wire.answer("deployShips", true);
        _wire.push("opponentDeployFinished", QJsonArray{});
        _wire.advance(1000);
        QVERIFY(SGame::getInstance()->selfTurn());
    }

    int firesSent()
    {
        // The count grows over the whole run, so a test takes it before acting and compares the
        // difference. The flush lets requests still on their way reach the server; without it a
        // count could miss a shot just sent.
        _wire.flush();
        return int(_wire.server.receivedMessages("fire").size());
    }

    // A release over the centre of a cell, and the answer once the shot has left.
    void shoot(const ColumnRow& cell)
    {
        _board->pointerRelease(GShip::getXYCenter(cell.column, cell.row));
        // Time moves by just the delay of the cell's row, so the fire request is out when this
        // returns. An answer given earlier would have no request to belong to.
        _wire.advance(GCannon::sendDelayMs(Cells::getCellIndex(cell.column, cell.row)));
    }

    void shootAndAnswer(const ColumnRow& cell, int result)
    {
        // In the fire answers used here 1 is water and 2 is a hit.
        shoot(cell);
        _wire.answer("fire", result);
    }

    static QSignalSpy* spySound(const QString& name, QObject* parent)
    {
        // A spy counts from the moment it is made, so it has to be created before the action it
        // watches. The parent owns it, which spares the tests a delete.
        auto* spy = new QSignalSpy(ArtLibrary::getInstance()->sound(name), &SoundAsset::started);
        spy->setParent(parent);
        return spy;
    }

    QSet<int> shipCells() const
    {
        // Holds the first cell of each ship, not its other decks. Ships that start on the same
        // cell count once, so the number of ships has to be checked apart from this.
        QSet<int> cells;
        for (const GShip* ship : _board->ships())
            cells.insert(Cells::getCellIndex(ship->column(), ship->row()));
        return cells;
    }

    GShot* shotAt(const ColumnRow& cell) const
    {
        // Gives the first marker on the cell, or nullptr if the cell has none. The callers use the
        // result directly, so they ask only for cells they expect to be marked.
        for (GShot* shot : _board->shots()) {
            if (shot->columnRow() == cell)
                return shot;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        _wire.start();
        // With frames stepped by hand, the crosshair and the cross change at a tick the test
        // chooses, not whenever the window would draw.
        EnterFrame::get()->useManual();
        _errors.listen();
        _window.resize(730, 537);
        _board = new GOpponentShips();
        _own = new GShips();
        _cannon = new GCannon();
        // The casts give the list one element type. Each item needs both parents: setParent() lets
        // the window delete it, while setParentItem() puts it into the scene, where it gets its
        // place and its mouse events.
        for (QQuickItem* item : {static_cast<QQuickItem*>(_board), static_cast<QQuickItem*>(_own), static_cast<QQuickItem*>(_cannon)}) {
            item->setParent(&_window);
            item->setParentItem(_window.contentItem());
        }
        _board->setPosition({368, 130});
        _own->setPosition({12, 130});
        _cannon->setPosition({512, 405});
        // The board has to know both partners before the first test: it hands shots and aim to the
        // cannon, and it holds back the crosshair while the own fleet plays a splash.
        _board->setGCannon(_cannon);
        _board->setOwnShips(_own);
        SGlobal::getInstance()->setState(SGlobal::GAME);
    }

    void init()
    {
        // QtTest calls this before each test and again for each data row. Log lines, the touch
        // setting and the last pointer position would otherwise carry over from the row before.
        _errors.clear();
        _board->setTouchDevice(true);
        _board->pointerLeave();
        ownTurn();
    }

    void theBoard()
    {
        QVERIFY(_board->touchDevice());
        // The size follows from the slanted grid: ten columns of 30.2 plus ten rows shifted by 5.3
        // each give 355, and ten rows of 29.5 give 295.
        QCOMPARE(QSizeF(_board->implicitWidth(), _board->implicitHeight()), QSizeF(355, 295));
        const QList<QQuickItem*> children = _board->childItems();
        QCOMPARE(children.size(), 5);
        // Child order is paint order in Qt Quick when z is equal. The ships and markers therefore
        // lie over the cells area, and the crosshair, as the last child, lies over everything else
        // on the board.
        QCOMPARE(children.at(0), _board->mcCellsArea());
        QCOMPARE(children.at(1), _board->gShips());
        QCOMPARE(children.at(2), _board->mcCrossAndMask());
        QCOMPARE(children.at(3), _board->gTargetCells());
        QCOMPARE(children.at(4), _board->gCursor());
        QVERIFY(_board->mcCross());
        QVERIFY(_cannon->gun());
        QCOMPARE(_cannon->gun()->currentFrame(), 1);
        QVERIFY(!_cannon->gun()->isPlaying());
    }

    void cellsArea_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("on");
        // The board is a parallelogram whose left edge moves right by 5.3 for each 29.5 down. At y
        // 200 the edge is at about 35.9, so x 20 is off and x 36 is on. At y 10 the right edge is
        // at about 303.8, which leaves 305 outside.
        QTest::newRow("top-left corner") << QPointF(0, 0) << true;
        QTest::newRow("left of the slanted edge") << QPointF(20, 200) << false;
        QTest::newRow("on the slanted edge") << QPointF(36, 200) << true;
        QTest::newRow("right of the top row") << QPointF(305, 10) << false;
        QTest::newRow("right end of the bottom row") << QPointF(350, 290) << true;
        QTest::newRow("below") << QPointF(100, 295) << false;
        QTest::newRow("above") << QPointF(100, -1) << false;
    }

    void cellsArea()
    {
        QFETCH(QPointF, point);
        QFETCH(bool, on);
        QCOMPARE(GOpponentShips::isOnCellsArea(point), on);
    }

    void fireDelayByRow_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("delayMs");
        // The delay is (9 - row) / 9 of a second, so the farther the row, the longer the ball
        // flies. Row 4 gives 5/9 s, rounded to 556 ms; the column plays no part.
        QTest::newRow("bottom row at once") << 5 << 9 << 0;
        QTest::newRow("row 4 after 5/9 s") << 2 << 4 << 556;
        QTest::newRow("top row after 1 s") << 9 << 0 << 1000;
    }

    void fireDelayByRow()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(int, delayMs);
        const int index = Cells::getCellIndex(column, row);
        const int before = firesSent();
        _board->pointerRelease(GShip::getXYCenter(column, row));
        // The turn is given up at the release, not at the answer. This is what keeps a second
        // release from firing while the first shot is under way.
        QCOMPARE(SGame::getInstance()->turnPosition(), -1);
        QCOMPARE(SGame::getInstance()->fireIndex(), index);
        QVERIFY(!_board->gCursor()->isVisible());
        QCOMPARE(_cannon->gun()->currentFrame(), 2);
        QVERIFY(_cannon->gun()->isPlaying());
        if (delayMs > 0) {
            // Stopping one millisecond short and then adding the last one pins the delay exactly:
            // a request sent early fails the first count, one sent late fails the second.
            Clock::get()->advance(delayMs - 1);
            QCOMPARE(firesSent(), before);
            EnterFrame::get()->tick();
            QVERIFY(!_board->gCursor()->isVisible());
        }
        // Advancing by 0 still runs what is due now, which is what the bottom row needs, as its
        // delay is 0.
        Clock::get()->advance(delayMs > 0 ? 1 : 0);
        QCOMPARE(firesSent(), before + 1);
        QCOMPARE(_wire.lastRequest("fire").value("params").toArray(), QJsonArray{index});
        // A second release while the ball flies fires nothing.
        _board->pointerRelease(GShip::getXYCenter(0, 0));
        // Cell 0 lies in the top row, which has the longest delay. A full second is therefore
        // enough for a wrongly accepted second shot to show up in the count.
        Clock::get()->advance(1000);
        QCOMPARE(firesSent(), before + 1);
        // The shot's frames run out and the gun stands idle again.
        QCOMPARE(_cannon->gun()->currentFrame(), 1);
        QVERIFY(!_cannon->gun()->isPlaying());
    }

    void fireSound_data()
    {
        QTest::addColumn<double>("draw");
        QTest::addColumn<QString>("sound");
        // The draws sit at the edges of the ranges: 0.59 is still the first sound, while 0.6 and
        // 0.8 themselves already belong to the next one.
        QTest::newRow("below 0.6") << 0.59 << QString(SSoundsGame::fire);
        QTest::newRow("below 0.8") << 0.6 << QString(SSoundsGame::fire2);
        QTest::newRow("the rest") << 0.8 << QString(SSoundsGame::fire3);
    }

    void fireSound()
    {
        QFETCH(double, draw);
        QFETCH(QString, sound);
        QHash<QString, QSignalSpy*> spies;
        for (const QString& name : {SSoundsGame::fire, SSoundsGame::fire2, SSoundsGame::fire3})
            spies.insert(name, spySound(name, this));
        // The sound is chosen and started during the release, so the draw must be scripted and the
        // spies must be listening before it.
        Random::get()->script({draw});
        _board->pointerRelease(GShip::getXYCenter(3, 3));
        // Checking all three spies, not just the expected one, also catches a release that plays
        // two sounds at once.
        for (auto it = spies.cbegin(); it != spies.cend(); ++it)
            QCOMPARE(it.value()->count(), it.key() == sound ? 1 : 0);
    }

    void releasesThatFireNothing_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("ownTurn");
        QTest::addColumn<QPointF>("point");
        QTest::newRow("a miss") << Cells::CELL_MISS << true << GShip::getXYCenter(4, 4);
        QTest::newRow("a hit") << Cells::CELL_HIT << true << GShip::getXYCenter(4, 4);
        QTest::newRow("the rival's turn") << Cells::CELL_EMPTY << false << GShip::getXYCenter(4, 4);
        QTest::newRow("left of the board") << Cells::CELL_EMPTY << true << QPointF(20, 200);
        QTest::newRow("below the board") << Cells::CELL_EMPTY << true << QPointF(200, 300);
    }

    void releasesThatFireNothing()
    {
        QFETCH(int, code);
        QFETCH(bool, ownTurn);
        QFETCH(QPointF, point);
        // The code is written straight into the opponent's cells, with no shot fired. In the rows
        // that use CELL_EMPTY it changes nothing, and the turn or the point is what stops the
        // release.
        theirs().setCell(code, 4, 4);
        if (!ownTurn)
            SGame::getInstance()->setTurnPositionUID(RIVAL);
        const int before = firesSent();
        _board->pointerRelease(point);
        // One second covers the longest delay of any row, so a shot that had been started would
        // have been sent by the time of the count.
        Clock::get()->advance(1000);
        QCOMPARE(firesSent(), before);
        // A refused release must leave the turn where it was; if it were given up, the player
        // could not shoot any more although nothing was sent.
        QCOMPARE(SGame::getInstance()->selfTurn(), ownTurn);
        QCOMPARE(_cannon->gun()->currentFrame(), 1);
    }

    void answeredWater()
    {
        QSignalSpy* miss = spySound(SSoundsGame::miss, this);
        shootAndAnswer({6, 7}, 1);
        QCOMPARE(miss->count(), 1);
        QCOMPARE(cellsOf(_board->shots()), QSet<int>{76});
        GShot* splash = _board->shots().constFirst();
        // A marker from a live answer plays its full splash. The restore and quick forms are for
        // marks that come from a restored game or stand around a hit.
        QVERIFY(!splash->restore());
        QVERIFY(!splash->quick());
        QCOMPARE(splash->position(), GShip::getXYCenter(6, 7));
        QVERIFY(_board->shotHits().isEmpty());
        QCOMPARE(indexesHolding(theirs(), Cells::CELL_MISS), QSet<int>{76});
        // Water passes the turn on, while a hit lets the player shoot again, as answeredHit
        // checks.
        QVERIFY(!SGame::getInstance()->selfTurn());
    }

    void answeredError()
    {
        shoot({6, 7});
        _wire.answerError("fire", 14);
        // The server refused the shot, so its result is unknown: no marker may appear and the cell
        // must stay empty, not count as a miss.
        QVERIFY(_board->shots().isEmpty());
        QVERIFY(_board->shotHits().isEmpty());
        QCOMPARE(indexesHolding(theirs(), Cells::CELL_EMPTY).size(), 100);
    }

    // A hit marks its four corners as quick misses, replayed 10/24 s apart, the first at once.
    void answeredHit_data()
    {
        QTest::addColumn<ColumnRow>("cell");
        QTest::addColumn<QList<int>>("corners");
        // Ships never touch, so the diagonal neighbours of a hit must be water. Cell 54 has 43,
        // 45, 63 and 65; in column 9 the two on the right fall off the board, and for cell 39 only
        // 28 and 48 remain.
        QTest::newRow("in the open") << ColumnRow{4, 5} << QList<int>{43, 45, 63, 65};
        QTest::newRow("top-left corner") << ColumnRow{0, 0} << QList<int>{11};
        QTest::newRow("right edge") << ColumnRow{9, 3} << QList<int>{28, 48};
    }

    void answeredHit()
    {
        QFETCH(ColumnRow, cell);
        QFETCH(QList<int>, corners);
        QSignalSpy* hit = spySound(SSoundsGame::hit, this);
        shootAndAnswer(cell, 2);
        QCOMPARE(hit->count(), 1);
        QCOMPARE(cellsOf(_board->shotHits()), QSet<int>{Cells::getCellIndex(cell.column, cell.row)});
        QCOMPARE(cellsOf(_board->shots()), QSet<int>(corners.begin(), corners.end()));
        QCOMPARE(indexesHolding(theirs(), Cells::CELL_MISS), QSet<int>(corners.begin(), corners.end()));
        QVERIFY(SGame::getInstance()->selfTurn());
        // The corners are listed by rising index, which is also the order of their replays, so
        // position k in this list tells when that mark starts.
        QList<GShot*> inOrder;
        for (int index : corners)
            inOrder << shotAt(Cells::getColumnRowByIndex(index));
        for (GShot* mark : inOrder) {
            QVERIFY(mark->quick());
            QVERIFY(mark->mcShotQuick()->isVisible());
            QVERIFY(!mark->mcShotHit()->isVisible());
        }
        // The start of each replay, from the answer on: 0, 10/24, 20/24 and 30/24 s.
        QCOMPARE(_board->replayDelay(), corners.size() * GShot::ANIMATION_TIME);
        Clock::get()->advance(0);
        QVERIFY(inOrder.at(0)->mcShotQuick()->isPlaying());
        qint64 now = 0;
        for (int k = 1; k < inOrder.size(); ++k) {
            // The starts fall at 417, 833 and 1250 ms. The clock stops one millisecond before each
            // and then steps over it; subtracting now turns the absolute start into a step from
            // the previous one.
            const qint64 startMs = std::lround(k * GShot::ANIMATION_TIME * 1000);
            Clock::get()->advance(startMs - 1 - now);
            QVERIFY2(!inOrder.at(k)->mcShotQuick()->isPlaying(), qPrintable(QString::number(k)));
            Clock::get()->advance(1);
            QVERIFY2(inOrder.at(k)->mcShotQuick()->isPlaying(), qPrintable(QString::number(k)));
            now = startMs;
        }
    }

    // An answer puts the board's spare markers on it, starting as new ones; a burst beyond the
    // spares still marks every cell.
    void anAnswerTakesTheBoardsSpareMarkers()
    {
        MarkerPool* pool = _board->markerPool();
        // Asks for two spare shots and one spare hit, fewer than the five markers a hit in the
        // open needs, so the answer has to use the spares and make two more.
        pool->keep(2, 1);
        _wire.advance(3 * MarkerPool::SPARE_INTERVAL_MS);
        QSet<QObject*> spares;
        // Only direct children are markers; a deeper search would also count the clips inside
        // them.
        for (QQuickItem* spare : pool->findChildren<QQuickItem*>(Qt::FindDirectChildrenOnly))
            spares.insert(spare);
        QCOMPARE(spares.size(), 3);
        shootAndAnswer({4, 5}, 2);
        const QList<GShotHit*> hits = _board->shotHits();
        QCOMPARE(hits.size(), 1);
        QVERIFY(spares.contains(hits.constFirst()));
        // A spare was built before it was needed, so it must begin its animation at frame 1 now,
        // as a fresh marker does, and not show one that has already run.
        QCOMPARE(hits.constFirst()->mcShotHit()->currentFrame(), 1);
        QVERIFY(hits.constFirst()->mcShotHit()->isPlaying());
        const QList<GShot*> corners = _board->shots();
        QCOMPARE(cellsOf(corners), (QSet<int>{43, 45, 63, 65}));
        QCOMPARE(std::count_if(corners.begin(), corners.end(), [&spares](GShot* shot) { return spares.contains(shot); }), 2);
        for (GShot* corner : corners) {
            QVERIFY(corner->quick());
            QVERIFY(corner->mcShotQuick()->isVisible());
        }
        // The pool lives as long as the board, so the spares are switched off again for the tests
        // that follow.
        pool->keep(0, 0);
    }

    // A corner that already shows a miss is replayed, not doubled.
    void aMarkedCornerIsReplayed()
    {
        shootAndAnswer({3, 3}, 1);
        // The water answer gave the turn away; without taking it back the next release would fire
        // nothing.
        SGame::getInstance()->setTurnPositionUID(SELF);
        shootAndAnswer({4, 4}, 2);
        QCOMPARE(cellsOf(_board->shots()), (QSet<int>{33, 35, 53, 55}));
        // The set above would look the same with two markers on cell 33, so the length is what
        // proves there is no double.
        QCOMPARE(_board->shots().size(), 4);
        GShot* replayed = shotAt({3, 3});
        Clock::get()->advance(0);
        QVERIFY(replayed->quick());
        QVERIFY(replayed->mcShotQuick()->isPlaying());
    }

    void showShipsSunk_data()
    {
        QTest::addColumn<bool>("touch");
        QTest::newRow("touch screen") << true;
        QTest::newRow("pointer") << false;
    }

    // The sinking shot of a vertical three-deck ship in column 2, rows 3 to 5.
    void showShipsSunk()
    {
        QFETCH(bool, touch);
        _board->setTouchDevice(touch);
        shootAndAnswer({2, 3}, 2);
        shootAndAnswer({2, 4}, 2);
        shootAndAnswer({2, 5}, 2);
        QSignalSpy* down = spySound(SSoundsGame::down, this);
        QSignalSpy* happy = spySound(SSoundsGame::happy, this);
        Random::get()->script({0.51});
        const double delaysBefore = _board->replayDelay();
        // A ship is sent as decks, first cell and a flag for vertical, so this one covers cells
        // 32, 42 and 52. Nothing in the message says that it is sunk: that follows from the three
        // hits already on its cells.
        _wire.push("showShips", QJsonArray{QJsonArray{3, 32, 1}});
        QCOMPARE(down->count(), 1);
        QCOMPARE(happy->count(), 1);
        const QList<GShip*> ships = _board->ships();
        QCOMPARE(ships.size(), 1);
        QVERIFY(ships.constFirst()->down());
        QCOMPARE(ships.constFirst()->pictures().constFirst()->objectName(), QStringLiteral("GShip3vd"));
        QCOMPARE(ships.constFirst()->position(), GShip::getXY(2, 3));
        // The twelve cells that surround the ship. The hits marked ten of them as corners; 22
        // above and 62 below are the two that only the sinking can mark.
        const QSet<int> around{21, 22, 23, 31, 33, 41, 43, 51, 53, 61, 62, 63};
        QCOMPARE(indexesHolding(theirs(), Cells::CELL_MISS), around);
        QCOMPARE(cellsOf(_board->shots()), around);
        // Cells marked for the last hit's corners are not marked again for the sunk ship.
        const int newMarks = 12 - 4;
        if (touch) {
            // On a touch screen the cells around a sunk ship are not replayed: cell 62 shows its
            // mark at the last frame at once, and no time is added to the queue.
            QCOMPARE(_board->replayDelay(), delaysBefore);
            QVERIFY(shotAt({2, 6})->restore());
            QCOMPARE(shotAt({2, 6})->mcShotHit()->currentFrame(), shotAt({2, 6})->mcShotHit()->totalFrames());
        } else {
            // Eight replays are queued. The corners of the last hit, 41, 43, 61 and 63, are left
            // out, while corners of the earlier hits are replayed along with the new cells 22 and
            // 62.
            QCOMPARE(_board->replayDelay(), delaysBefore + newMarks * GShot::ANIMATION_TIME);
            QVERIFY(shotAt({2, 6})->quick());
        }
        // The three hit markers fade out within 3 s and stay, unseen.
        Clock::get()->advance(1500);
        for (GShotHit* marker : _board->shotHits())
            QVERIFY(marker->opacity() > 0.4 && marker->opacity() < 0.6);
        Clock::get()->advance(1500);
        QCOMPARE(_board->shotHits().size(), 3);
        for (GShotHit* marker : _board->shotHits())
            QVERIFY(!marker->isVisible());
    }

    // At the end of a game the rest of the fleet is shown intact; only a sunk ship can make happy play.
    void showShipsIntact()
    {
        QSignalSpy* down = spySound(SSoundsGame::down, this);
        QSignalSpy* happy = spySound(SSoundsGame::happy, this);
        Random::get()->script({0.99});
        _wire.push("showShips", QJsonArray{QJsonArray{4, 0, 0}, QJsonArray{1, 99, 1}});
        // The sound belongs to the message, not to the ship: two ships shown together play it
        // once.
        QCOMPARE(down->count(), 1);
        QCOMPARE(happy->count(), 0);
        QCOMPARE(_board->ships().size(), 2);
        for (GShip* ship : _board->ships()) {
            QVERIFY(!ship->down());
            QVERIFY(!ship->draggable());
        }
        // None of these cells was hit, so the ships are drawn without marking the water around
        // them.
        QCOMPARE(indexesHolding(theirs(), Cells::CELL_EMPTY).size(), 100);
    }

    void showShipsSkipsShipsOffTheBoard()
    {
        // Only the two-deck ship at 11 fits. Four decks from column 8 run past column 9, a ship of
        // no decks has no cells, a vertical one from row 9 leaves the bottom, -1 is no cell, and
        // the text is not a ship at all. Each bad entry is logged and skipped without stopping the
        // rest.
        _wire.push("showShips", QJsonArray{QJsonArray{4, 8, 0}, QJsonArray{0, 5, 0}, QJsonArray{2, 99, 1},
                                           QJsonArray{2, 11, 0}, QJsonArray{3, -1, 1}, QJsonValue("ship")});
        QCOMPARE(_board->ships().size(), 1);
        QCOMPARE(_board->ships().constFirst()->column(), 1);
        QCOMPARE(_errors.lines().size(), 5);
        for (const QString& error : _errors.lines())
            QVERIFY2(error.startsWith("GOpponentShips.showShips, wrong ship : "), qPrintable(error));
    }

    // A list longer than a fleet is the server's fault: the board shows a fleet of it.
    void aListLongerThanAFleetShowsAFleet_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("error");
        QTest::newRow("ships shown")
            << "showShips" << "GOpponentShips.showShips, more ships than a fleet : 3000 listed, room for 10";
        QTest::newRow("a restored side")
            << "auth" << "GOpponentShips.restore, more ships than a fleet : 3000 listed, room for 10";
    }

    void aListLongerThanAFleetShowsAFleet()
    {
        QFETCH(QString, method);
        QFETCH(QString, error);
        QJsonArray ships;
        // The first cells are 0, 4, 8 and so on up to 36 for the tenth ship, so the cells found
        // later show that the fleet is cut from the front of the list.
        for (int i = 0; i < 3000; ++i)
            ships.append(QJsonArray{1, i * 4 % 100, 0});
        if (method == "showShips") {
            _wire.push("showShips", ships);
        } else {
            // The same list also arrives inside a restored game, a separate way onto the board
            // with its own log text, so the limit has to hold there as well.
            const QJsonObject side{{"field", fieldWith({})}, {"ships", ships}};
            _wire.authAgain(QJsonObject{
                {"userId", SELF},
                {"game", QJsonObject{{"id", 64}, {"state", QJsonObject{{"currentPlayer", SELF}, {"opponentSide", side}}}}}});
        }
        QCOMPARE(shipCells(), (QSet<int>{0, 4, 8, 12, 16, 20, 24, 28, 32, 36}));
        QCOMPARE(_board->ships().size(), 10);
        QVERIFY2(_errors.lines().contains(error), qPrintable(_errors.lines().join('\n')));
    }

    // Ships shown again and again would pile up on the board: it shows no more than a fleet.
    void shipsShownTwiceFillOneFleet()
    {
        ownTurn();
        const QJsonArray seven{QJsonArray{1, 0, 0}, QJsonArray{1, 4, 0}, QJsonArray{1, 8, 0}, QJsonArray{1, 40, 0},
                               QJsonArray{1, 44, 0}, QJsonArray{1, 48, 0}, QJsonArray{1, 80, 0}};
        _wire.push("showShips", seven);
        _wire.push("showShips", seven);
        // The second list adds only its first three ships, on cells 0, 4 and 8. That makes ten
        // ships on seven different first cells.
        QCOMPARE(shipCells(), (QSet<int>{0, 4, 8, 40, 44, 48, 80}));
        QCOMPARE(_board->ships().size(), 10);
        QCOMPARE(_errors.lines(), QStringList{"GOpponentShips.showShips, more ships than a fleet : 7 listed, room for 3"});
        _wire.push("showShips", seven);
        QCOMPARE(_board->ships().size(), 10);
    }

    // Only one answer comes for a shot; one more for it adds no second marker on the cell.
    void aRepeatedAnswerAddsNoMarker_data()
    {
        QTest::addColumn<int>("result");
        QTest::newRow("water") << 1;
        QTest::newRow("a hit") << 2;
    }

    void aRepeatedAnswerAddsNoMarker()
    {
        QFETCH(int, result);
        ownTurn();
        shootAndAnswer({4, 4}, result);
        const int markers = int(_board->gShips()->childItems().size());
        for (int i = 0; i < 3; ++i) {
            // Sent past the board, because a release on a cell already marked fires nothing. It
            // gives the server a request to answer again for the same cell.
            Requests::fire(Cells::getCellIndex(4, 4));
            _wire.answer("fire", result);
        }
        QCOMPARE(_board->gShips()->childItems().size(), markers);
        // Water leaves one marker and a hit in the open leaves five, its own and four corners.
        // Equal numbers here also show that nothing but markers lies in the layer.
        QCOMPARE(_board->shots().size() + _board->shotHits().size(), markers);
    }

    // Two hits of a ship not yet sunk, a sunk two-deck ship and a miss.
    void restoreTheOpponentSide()
    {
        const QJsonObject side{{"field", fieldWith({{44, 2}, {45, 2}, {0, 2}, {1, 2}, {99, 1}})},
                               {"ships", QJsonArray{QJsonArray{2, 0, 0}}}};
        const QJsonObject restored{{"id", 62},
                                   {"players", QJsonArray{QJsonObject{{"id", SELF}}, QJsonObject{{"id", RIVAL}}}},
                                   {"state", QJsonObject{{"currentPlayer", SELF}, {"opponentSide", side}}}};
        // A shot is left without its answer, so the restore is also shown to leave nothing pending
        // in the cannon.
        shoot({7, 7});
        _wire.authAgain(QJsonObject{{"userId", SELF}, {"game", restored}});
        QVERIFY(!_cannon->isShotPending());
        QCOMPARE(cellsOf(_board->shotHits()), (QSet<int>{44, 45, 0, 1}));
        for (GShotHit* marker : _board->shotHits())
            QVERIFY(marker->restore());
        // Cells 44 and 45 give the corners 33 to 36 and 53 to 56; 43 and 46 stay open, since the
        // ship may go on there. The sunk ship on 0 and 1 is closed on all sides by 2, 10, 11 and
        // 12, and 99 is the miss sent in the field.
        const QSet<int> marks{33, 34, 35, 36, 53, 54, 55, 56, 10, 11, 2, 12, 99};
        QCOMPARE(cellsOf(_board->shots()), marks);
        for (GShot* mark : _board->shots()) {
            QVERIFY(!mark->quick());
            QCOMPARE(mark->mcShotHit()->currentFrame(), mark->mcShotHit()->totalFrames());
        }
        QCOMPARE(_board->ships().size(), 1);
        QVERIFY(_board->ships().constFirst()->down());
        QCOMPARE(_board->ships().constFirst()->column(), 0);
        QCOMPARE(indexesHolding(theirs(), Cells::CELL_HIT), (QSet<int>{44, 45, 0, 1}));
        QCOMPARE(indexesHolding(theirs(), Cells::CELL_MISS), marks);
        Clock::get()->advance(3000);
        for (GShotHit* marker : _board->shotHits()) {
            // Markers fade only over a ship that is shown sunk, here the one in row 0. Those on 44
            // and 45 must stay, as they are the only sign of that ship.
            const bool sunkDeck = marker->row() == 0;
            QCOMPARE(marker->isVisible(), !sunkDeck);
        }
    }

    void restoreWithoutTheOpponentSideClearsTheBoard()
    {
        shootAndAnswer({3, 3}, 2);
        // The state carries no opponentSide, so what the board showed before has nothing to stand
        // on and must go, not mix with the restored game.
        _wire.authAgain(QJsonObject{{"userId", SELF}, {"game", QJsonObject{{"id", 63}, {"state", QJsonObject{}}}}});
        QVERIFY(_board->shots().isEmpty());
        QVERIFY(_board->shotHits().isEmpty());
        QVERIFY(_board->gShips()->childItems().isEmpty());
    }

    void theNextGameClearsTheBoard()
    {
        shootAndAnswer({3, 3}, 2);
        _wire.push("showShips", QJsonArray{QJsonArray{1, 33, 0}});
        // Row 0 gives the longest flight, a full second, which leaves time to start the next duel
        // while the shot is still pending.
        _board->pointerRelease(GShip::getXYCenter(5, 0));
        QVERIFY(_cannon->isShotPending());
        // Taken after the release and before the new duel, so it holds the first shot but not the
        // pending one, which must never be added.
        const int sent = firesSent();
        ownTurn();
        QVERIFY(_board->gShips()->childItems().isEmpty());
        QCOMPARE(indexesHolding(theirs(), Cells::CELL_EMPTY).size(), 100);
        QVERIFY(!_cannon->isShotPending());
        Clock::get()->advance(1000);
        QCOMPARE(firesSent(), sent);
    }

    void theEndOfTheGameDropsTheShotInFlight()
    {
        const int sent = firesSent();
        _board->pointerRelease(GShip::getXYCenter(5, 0));
        // The result arrives before the second of flight is over. A shot sent after it would
        // belong to a game that has ended.
        _wire.push("gameResult", QJsonArray{-1, 0, 61});
        Clock::get()->advance(1000);
        QCOMPARE(firesSent(), sent);
    }

    void aLostConnectionDropsTheShotInFlight()
    {
        const int sent = firesSent();
        _board->pointerRelease(GShip::getXYCenter(5, 0));
        _wire.server.disconnectClient();
        QVERIFY(LobbyWire::waitFor([] { return !SSocketHTTP::getInstance()->connected(); }));
        QVERIFY(!_cannon->isShotPending());
        // Connecting again matters: without a connection a late shot could not reach the server,
        // and the count would stay the same even if the cannon had kept it.
        _wire.connectAndSignIn();
        _wire.advance(1000);
        QCOMPARE(firesSent(), sent);
    }

    void aimingOnATouchScreen()
    {
        GCusror* cursor = _board->gCursor();
        // The own turn, no finger yet: the crosshair waits in the middle of the board.
        EnterFrame::get()->tick();
        QVERIFY(cursor->isVisible());
        // The middle of the 355 by 295 board.
        QCOMPARE(cursor->position(), QPointF(177.5, 147.5));
        QVERIFY(!_board->mcCrossAndMask()->isVisible());
        // On a cell not shot at: the crosshair follows, the cross marks the cell, the gun turns.
        const QPointF point = GShip::getXYCenter(4, 4) + QPointF(3, -2);
        _board->pointerMove(point);
        EnterFrame::get()->tick();
        QCOMPARE(cursor->position(), point);
        QVERIFY(_board->mcCrossAndMask()->isVisible());
        QCOMPARE(_board->mcCross()->position(), QPointF(142, 118));
        QVERIFY(qAbs(_cannon->aimAngle() - -7.974561380216523) < 1e-9);
        // On a cell shot at: the crosshair still follows, the cross goes.
        theirs().setCell(Cells::CELL_MISS, 5, 5);
        const QPointF shotAt = GShip::getXYCenter(5, 5);
        _board->pointerMove(shotAt);
        EnterFrame::get()->tick();
        QCOMPARE(cursor->position(), shotAt);
        QVERIFY(cursor->isVisible());
        QVERIFY(!_board->mcCrossAndMask()->isVisible());
        // The rival's turn: nothing shows.
        _board->pointerMove(point);
        SGame::getInstance()->setTurnPositionUID(RIVAL);
        EnterFrame::get()->tick();
        QVERIFY(!cursor->isVisible());
        QVERIFY(!_board->mcCrossAndMask()->isVisible());
    }

    void aimingWaitsForTheOwnFleetAndTheGame_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::newRow("a splash on the own board") << "splash";
        QTest::newRow("out of the game") << "lobby";
        QTest::newRow("fleet not sent") << "placing";
    }

    void aimingWaitsForTheOwnFleetAndTheGame()
    {
        QFETCH(QString, reason);
        _board->pointerMove(GShip::getXYCenter(4, 4));
        EnterFrame::get()->tick();
        // Aiming is seen working first, so that its absence after the next tick can only come from
        // the reason under test.
        QVERIFY(_board->mcCrossAndMask()->isVisible());
        if (reason == "splash") {
            _wire.push("opponentFire", QJsonArray{99});
            Clock::get()->advance(900 + 42);
            QVERIFY(_own->isPlayingAnimation());
        } else if (reason == "lobby") {
            SGlobal::getInstance()->setState(SGlobal::LOBBY);
        } else {
            SGame::getInstance()->setDeployFinished(false);
        }
        // The conditions are looked at on a frame, so the change shows only after a tick.
        EnterFrame::get()->tick();
        QVERIFY(!_board->gCursor()->isVisible());
        QVERIFY(!_board->mcCrossAndMask()->isVisible());
        // The state is global and outlives the test; left at LOBBY it could hide the crosshair in
        // later ones.
        SGlobal::getInstance()->setState(SGlobal::GAME);
    }

    void aimingWithAPointer()
    {
        _board->setTouchDevice(false);
        GCusror* cursor = _board->gCursor();
        EnterFrame::get()->tick();
        // Unlike on a touch screen, the crosshair does not wait in the middle: without a pointer
        // over the board it is hidden.
        QVERIFY(!cursor->isVisible());
        const QPointF point = GShip::getXYCenter(6, 2);
        _board->pointerMove(point);
        EnterFrame::get()->tick();
        QVERIFY(cursor->isVisible());
        QCOMPARE(cursor->position(), point);
        // The system pointer is blanked while the crosshair stands in for it, so the two are not
        // drawn on top of each other.
        QCOMPARE(_board->cursor().shape(), Qt::BlankCursor);
        QCOMPARE(_board->gTargetCells()->childItems().size(), 1);
        QQuickItem* highlight = _board->gTargetCells()->childItems().constFirst();
        // The highlight is placed at whole pixels: 6 * 30.2 + 2 * 5.3 is 191.8, cut to 191, and
        // two rows of 29.5 give 59.
        QCOMPARE(highlight->position(), QPointF(std::trunc(6 * 30.2 + 2 * 5.3), 59));
        // A second frame on the same cell adds no second highlight; the trail fades in 0.5 s.
        Clock::get()->advance(250);
        EnterFrame::get()->tick();
        QCOMPARE(_board->gTargetCells()->childItems().size(), 1);
        QVERIFY(highlight->opacity() > 0.4 && highlight->opacity() < 0.6);
        _board->pointerMove(GShip::getXYCenter(7, 2));
        EnterFrame::get()->tick();
        QCOMPARE(_board->gTargetCells()->childItems().size(), 2);
        // The first highlight has now had its full 500 ms and is removed, while the second is only
        // halfway through its own fade.
        Clock::get()->advance(250);
        QCOMPARE(_board->gTargetCells()->childItems().size(), 1);
        // Off the targets the system pointer comes back and the crosshair goes.
        _board->pointerLeave();
        EnterFrame::get()->tick();
        QVERIFY(!cursor->isVisible());
        QCOMPARE(_board->cursor().shape(), Qt::ArrowCursor);
        Clock::get()->advance(500);
        QVERIFY(_board->gTargetCells()->childItems().isEmpty());
    }

    void cannonAim_data()
    {
        QTest::addColumn<ColumnRow>("cell");
        QTest::addColumn<double>("angle");
        // Columns right of the gun give positive angles and those left of it negative ones. A low
        // row lies close to the gun, so a small step sideways there turns it far.
        QTest::newRow("top right") << ColumnRow{9, 0} << 15.734605297054374;
        QTest::newRow("bottom left") << ColumnRow{0, 9} << -57.75156488651745;
        QTest::newRow("bottom right of the middle") << ColumnRow{5, 9} << 16.830565983210626;
    }

    // The gun turns toward the cell over 1 s; a new aim starts from where the gun stands.
    void cannonAim()
    {
        QFETCH(ColumnRow, cell);
        QFETCH(double, angle);
        MovieClip* gun = _cannon->gun();
        // The gun still stands where the last row left it, and a turn starts from there, so a
        // known start is set first.
        gun->setRotation(0);
        _cannon->setPoint(_board->aimPoint(cell));
        QVERIFY(qAbs(_cannon->aimAngle() - angle) < 1e-9);
        Clock::get()->advance(500);
        const double halfway = gun->rotation();
        // Only the direction of travel is checked at half time, not the exact value, so the test
        // does not depend on the easing of the turn.
        QVERIFY(qAbs(halfway) > 0 && qAbs(halfway) < qAbs(angle));
        Clock::get()->advance(500);
        QVERIFY(qAbs(gun->rotation() - angle) < 1e-9);
    }

    // The same release through the window's mouse events.
    void mouseReleaseFires()
    {
        _window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&_window));
        const int before = firesSent();
        // Row 9 has no delay, so the request is out after an advance of 0. Rounding to whole
        // pixels does no harm, since the centre is far from the edges of the cell.
        const QPoint point = _board->mapToScene(GShip::getXYCenter(3, 9)).toPoint();
        QTest::mousePress(&_window, Qt::LeftButton, {}, point);
        QTest::mouseRelease(&_window, Qt::LeftButton, {}, point);
        Clock::get()->advance(0);
        QCOMPARE(firesSent(), before + 1);
        // Column 3 of row 9 is 93, which shows that the event was mapped from the window back into
        // the board's own coordinates.
        QCOMPARE(_wire.lastRequest("fire").value("params").toArray(), QJsonArray{93});
        _window.hide();
    }
};

QTEST_MAIN(TestOpponent)
#include "tst_opponent.moc"
