/*
 * Tests the ship widget under full control of its surroundings: LobbyWire pushes the server's
 * messages, time moves when a test advances the clock, and random draws are scripted or seeded.
 * One GShips lives through the whole run, and init parks its ten ships anew by pushing "startGame"
 * before each test. A test then places ships with pointer calls or deploy(), or restores a game,
 * and compares the widgets, the board of the SGame singleton and the "deployShips" request, which
 * have to agree. Expected cells are flat indexes, row * 10 + column.
 */
#include "ErrorLines.h"
#include "ThrownBy.h"
#include "Cells.h"
#include "GShip.h"
#include "GShipN.h"
#include "GShips.h"
#include "GShot.h"
#include "GShotHit.h"
#include "LobbyWire.h"
#include "ShipTriple.h"
#include "game/SGame.h"
#include "logs/SLogs.h"
#include "platform/Clock.h"
#include "platform/EnterFrame.h"
#include "platform/Random.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/SoundAsset.h"
#include "sockets/SSocketHTTP.h"
#include "sounds/SSoundsGame.h"

#include <QJsonArray>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

namespace {
constexpr double SELF = LobbyWire::PLAYER_UID;
constexpr double RIVAL = 88002;

struct Place
{
    int column;
    int row;
    bool vertical;
};

// Gives the codes in index order, the form in which "field" travels in a restored side.
QJsonArray fieldOf(const Cells& cells)
{
    QJsonArray codes;
    for (int code : cells.arShips())
        codes.append(code);
    return codes;
}

// Since the whole board is searched, a test that expects {14, 24, 34} also proves that no other
// cell holds the code.
QSet<int> indexesHolding(const Cells& cells, int code)
{
    QSet<int> result;
    for (int index = 0; index < Cells::COUNT; ++index) {
        if (cells.arShips()[size_t(index)] == code)
            result.insert(index);
    }
    return result;
}

// decksOf(4, 1, 3, true) is {14, 24, 34}, the same form that indexesHolding gives, so the two
// compare directly.
QSet<int> decksOf(int column, int row, int size, bool vertical)
{
    QSet<int> result;
    for (const ColumnRow& deck : ShipTriple{size, column, row, vertical}.decks())
        result.insert(Cells::getCellIndex(deck.column, deck.row));
    return result;
}

// A reference to the live board of the running game, not a copy: a setCell through it changes what
// a ship meets when it is dropped.
Cells& own()
{
    return SGame::getInstance()->cells();
}

}

// The ship widget and the own fleet: the board geometry, the sixteen pictures, parking, placing by
// hand (drag, tap, drop) and automatically, the fleet sent on the wire, the opponent's shots drawn
// on the own board, and the own side of a restored game.
class TestShips : public QObject
{
    Q_OBJECT

private:
    LobbyWire _wire;
    QQuickWindow _window;
    // Created in initTestCase and shared by the tests, so a test that hides it or leaves a ship
    // held by the pointer has to undo that.
    GShips* _ships = nullptr;
    ErrorLines _errors;

    QList<GShip*> fleet() const { return _ships->ships(); }

    void newGame()
    {
        _wire.push("startGame", QJsonArray{QJsonObject{
                                    {"id", 31},
                                    {"bet", 100},
                                    {"players", QJsonArray{QJsonObject{{"id", SELF}, {"name", "Corvina"}},
                                                           QJsonObject{{"id", RIVAL}, {"name", "Brask"}}}},
                                }});
        // Parked ships take 0.3 s to fly to their places; without this wait a test would press at
        // positions still in motion.
        _wire.advance(300);
    }

    static QSignalSpy* spySound(const QString& name, QObject* parent)
    {
        auto* spy = new QSignalSpy(ArtLibrary::getInstance()->sound(name), &SoundAsset::started);
        // The parent deletes the spy, so callers keep a bare pointer. A new spy counts from zero,
        // although the sound itself is shared by the tests.
        spy->setParent(parent);
        return spy;
    }

    // A press on the ship, a move that puts its corner at the point, a release there.
    static void dragCornerTo(GShip* ship, const QPointF& corner)
    {
        // The press is 6 and 5 units inside the ship. The same offset is added to the move and the
        // release, so it cancels out and the ship's corner, not the pointer, ends at the given
        // point.
        const QPointF grab = ship->position() + QPointF(6, 5);
        ship->pointerPress(grab);
        ship->pointerMove(corner + QPointF(6, 5));
        ship->pointerRelease(corner + QPointF(6, 5));
    }

    static void tap(GShip* ship)
    {
        const QPointF point = ship->position() + QPointF(6, 5);
        ship->pointerPress(point);
        // The release is (1, 1) away, about 1.41 units, which is below the 2 units where a tap
        // ends and a drag begins.
        ship->pointerRelease(point + QPointF(1, 1));
    }

    // Drops a ship that lies across and turns it afterwards if needed. The waits let the flight to
    // the cell and the turn finish before the position is read. The comparisons fail if the ship
    // had to shift, so a Place must be legal exactly as written.
    void place(GShip* ship, const Place& place)
    {
        dragCornerTo(ship, GShip::getXY(place.column, place.row));
        _wire.advance(300);
        // The drop itself may have turned the ship, as it does with four decks at column 9 in
        // dropCells; a tap would then turn it back.
        if (place.vertical != ship->vertical())
            tap(ship);
        _wire.advance(300);
        QCOMPARE(ship->column(), place.column);
        QCOMPARE(ship->row(), place.row);
        QCOMPARE(ship->vertical(), place.vertical);
        QCOMPARE(ship->position(), GShip::getXY(place.column, place.row));
    }

    QJsonArray lastDeploy()
    {
        // The request has to be flushed to the server side first, or the last one found there
        // could be that of an earlier deploy.
        _wire.flush();
        return _wire.lastRequest("deployShips").value("params").toArray();
    }

    // Nothing here clears the received messages between tests, so callers compare with a count
    // taken before their own deploy.
    int deploysSent()
    {
        _wire.flush();
        return int(_wire.server.receivedMessages("deployShips").size());
    }

private slots:
    void initTestCase()
    {
        _wire.start();
        // From here on frames come from tick() calls and not from the screen.
        EnterFrame::get()->useManual();
        _errors.listen();
        _window.resize(730, 537);
        _ships = new GShips();
        // setParent gives the window ownership of the widget, setParentItem puts it into the
        // window's scene; neither does the work of the other.
        _ships->setParent(&_window);
        _ships->setParentItem(_window.contentItem());
        _ships->setPosition({12, 130});
    }

    // Gives the tests a common start: the last test's draws and error lines are dropped, and a new
    // game parks the fleet and empties the board.
    void init()
    {
        Random::get()->script({});
        _errors.clear();
        newGame();
    }

    void getXYAndBack()
    {
        // The board is skewed: x = column * 30.2 + row * 5.3 and y = row * 29.5, so each row
        // starts 5.3 further right than the one above. Cell (18, 7) is at 543.6 + 37.1 = 580.7 and
        // 206.5. A centre lies half a cell further, 15.1 and 14.75.
        QCOMPARE(GShip::getXY(0, 0), QPointF(0, 0));
        QCOMPARE(GShip::getXY(3, 2), QPointF(3 * 30.2 + 2 * 5.3, 2 * 29.5));
        QCOMPARE(GShip::getXYCenter(3, 2), QPointF(3 * 30.2 + 2 * 5.3 + 15.1, 2 * 29.5 + 14.75));
        QCOMPARE(GShip::getXY(18, 7), QPointF(580.7, 206.5));
        for (int row = 0; row < 10; ++row) {
            // Nineteen columns, not ten: the parking places use columns 11 to 18, and these have
            // to convert back as exactly as the board's own.
            for (int column = 0; column < 19; ++column) {
                const QPointF corner = GShip::getXY(column, row);
                const ColumnRow nearest = GShip::getColumnRow(corner.x(), corner.y());
                QCOMPARE(nearest.column, column);
                QCOMPARE(nearest.row, row);
                const QPointF centre = GShip::getXYCenter(column, row);
                const ColumnRow under = GShip::getColumnRowFromCenter(centre.x(), centre.y());
                QCOMPARE(under.column, column);
                QCOMPARE(under.row, row);
            }
        }
    }

    void setSizeVerticalRejectsAWrongSize_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("0") << 0;
        QTest::newRow("5") << 5;
        QTest::newRow("-1") << -1;
    }

    void setSizeVerticalRejectsAWrongSize()
    {
        QFETCH(int, size);
        GShip ship;
        ship.setSizeVertical(2, true, false);
        // The rejected call also asks for the other direction and the sunk state, so the checks
        // below show that no part of it was applied and that the old picture stayed.
        QCOMPARE(thrownBy([&] { ship.setSizeVertical(size, false, true); }),
                 QStringLiteral("GroupShip. set size; Wrong size: ") + QString::number(size));
        QCOMPARE(ship.size(), 2);
        QVERIFY(ship.vertical());
        QVERIFY(!ship.down());
        QCOMPARE(ship.pictures().size(), 1);
        QCOMPARE(ship.pictures().constFirst()->objectName(), QStringLiteral("GShip2v"));
    }

    // Four sizes, across or vertical, intact or sunk. In a name "v" marks the vertical picture and
    // "d" the sunk one, in that order. picture is where the clip sits, and pivot is the point from
    // which a turn swings in. The sunk rows leave design empty, and the test then skips the clip's
    // size.
    void pictures_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("down");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPointF>("picture");
        QTest::addColumn<QPointF>("pivot");
        QTest::addColumn<QSizeF>("design");
        QTest::newRow("GShip1") << 1 << false << false << "GShip1" << QPointF(2, -3) << QPointF(0, 32) << QSizeF(34.05, 24.75);
        QTest::newRow("GShip1v") << 1 << true << false << "GShip1v" << QPointF(12, -3) << QPointF(32, 0) << QSizeF(18.3, 37.55);
        QTest::newRow("GShip1d") << 1 << false << true << "GShip1d" << QPointF(2, -3) << QPointF(0, 32) << QSizeF();
        QTest::newRow("GShip1vd") << 1 << true << true << "GShip1vd" << QPointF(12, -3) << QPointF(32, 0) << QSizeF();
        QTest::newRow("GShip2") << 2 << false << false << "GShip2" << QPointF(2, -13) << QPointF(10, 70) << QSizeF(68.5, 37.9);
        QTest::newRow("GShip2v") << 2 << true << false << "GShip2v" << QPointF(10, 0) << QPointF(75, -10) << QSizeF(23.35, 66.8);
        QTest::newRow("GShip2d") << 2 << false << true << "GShip2d" << QPointF(2, -13) << QPointF(10, 70) << QSizeF();
        QTest::newRow("GShip2vd") << 2 << true << true << "GShip2vd" << QPointF(10, -5) << QPointF(75, -10) << QSizeF();
        QTest::newRow("GShip3") << 3 << false << false << "GShip3" << QPointF(0, -25) << QPointF(10, 110) << QSizeF(103.75, 54.7);
        QTest::newRow("GShip3v") << 3 << true << false << "GShip3v" << QPointF(8, -6) << QPointF(110, -15) << QSizeF(37.7, 106.1);
        QTest::newRow("GShip3d") << 3 << false << true << "GShip3d" << QPointF(0, -25) << QPointF(10, 110) << QSizeF();
        QTest::newRow("GShip3vd") << 3 << true << true << "GShip3vd" << QPointF(8, -10) << QPointF(110, -15) << QSizeF();
        QTest::newRow("GShip4") << 4 << false << false << "GShip4" << QPointF(0, -32) << QPointF(30, 142) << QSizeF(137.45, 65.7);
        QTest::newRow("GShip4v") << 4 << true << false << "GShip4v" << QPointF(15, 0) << QPointF(140, -20) << QSizeF(46.6, 135.3);
        QTest::newRow("GShip4d") << 4 << false << true << "GShip4d" << QPointF(0, -32) << QPointF(30, 142) << QSizeF();
        QTest::newRow("GShip4vd") << 4 << true << true << "GShip4vd" << QPointF(9, -5) << QPointF(140, -20) << QSizeF();
    }

    // Each picture plays once and holds its last frame.
    void pictures()
    {
        QFETCH(int, size);
        QFETCH(bool, vertical);
        QFETCH(bool, down);
        QFETCH(QString, name);
        QFETCH(QPointF, picture);
        QFETCH(QPointF, pivot);
        QFETCH(QSizeF, design);
        GShip ship;
        ship.setSizeVertical(size, vertical, down);
        QCOMPARE(ship.pictures().size(), 1);
        GShipN* component = ship.pictures().constFirst();
        QCOMPARE(component->objectName(), name);
        QCOMPARE(QPointF(component->RX(), component->RY()), pivot);
        MovieClip* clip = component->pictureLoader();
        QVERIFY(clip);
        QCOMPARE(clip->position(), picture);
        if (!design.isEmpty())
            QCOMPARE(QSizeF(clip->implicitWidth(), clip->implicitHeight()), design);
        // With a single frame the check for the last frame below would hold even if nothing had
        // played.
        QVERIFY(clip->totalFrames() > 1);
        QCOMPARE(clip->currentFrame(), 1);
        Clock::get()->advance(2000);
        QCOMPARE(clip->currentFrame(), clip->totalFrames());
        QVERIFY(!clip->isPlaying());
    }

    // Sinking swaps the picture at once, without a second one for a transition, and goes one way:
    // setDown(false) leaves the ship sunk.
    void sinkingAnIntactShip()
    {
        GShip ship;
        ship.setSizeVertical(3, true, false);
        ship.setDown(true);
        QVERIFY(ship.down());
        QCOMPARE(ship.pictures().size(), 1);
        QCOMPARE(ship.pictures().constFirst()->objectName(), QStringLiteral("GShip3vd"));
        ship.setDown(false);
        QVERIFY(ship.down());
        QCOMPARE(ship.pictures().constFirst()->objectName(), QStringLiteral("GShip3vd"));
    }

    // The incoming picture swings in from its pivot; halfway the two swap; the old one goes.
    void turning()
    {
        GShip ship;
        ship.setSizeVertical(2, false, false);
        GShipN* outgoing = ship.pictures().constFirst();
        // vertical() changes at once, while the pictures need 200 ms. Two of them exist meanwhile,
        // and the new one stays hidden for the first 100 ms.
        ship.rot();
        QVERIFY(ship.vertical());
        QCOMPARE(ship.pictures().size(), 2);
        GShipN* incoming = ship.pictures().last();
        QCOMPARE(incoming->objectName(), QStringLiteral("GShip2v"));
        // The turn starts at the pivot that pictures_data lists for GShip2v, rotated by 90
        // degrees, and ends at (0, 0) with no rotation.
        QCOMPARE(incoming->position(), QPointF(75, -10));
        QCOMPARE(incoming->rotation(), 90.0);
        QVERIFY(!incoming->isVisible());
        Clock::get()->advance(99);
        QVERIFY(!incoming->isVisible());
        QVERIFY(outgoing->isVisible());
        Clock::get()->advance(1);
        QVERIFY(incoming->isVisible());
        QVERIFY(!outgoing->isVisible());
        Clock::get()->advance(100);
        QCOMPARE(ship.pictures(), QList<GShipN*>{incoming});
        QCOMPARE(incoming->position(), QPointF(0, 0));
        QCOMPARE(incoming->rotation(), 0.0);
        // Back to horizontal the other way round, twice in a row.
        ship.rot();
        QCOMPARE(ship.pictures().last()->rotation(), -90.0);
        // The next turn begins 50 ms into this one. Interrupting it must not leave a picture
        // behind: one remains, and it matches the last direction.
        Clock::get()->advance(50);
        ship.rot();
        QVERIFY(ship.vertical());
        Clock::get()->advance(300);
        QCOMPARE(ship.pictures().size(), 1);
        QCOMPARE(ship.pictures().constFirst()->objectName(), QStringLiteral("GShip2v"));
    }

    void parking()
    {
        // These are the corners of the parking cells. The first ship is at (11, 1), 332.2 + 5.3 =
        // 337.5; the four-deck ship, sixth in the list, is at (13, 5), 392.6 + 26.5 = 419.1.
        const QList<QPointF> positions{{337.5, 29.5}, {518.7, 29.5}, {348.1, 88.5}, {559.5, 88.5}, {358.7, 147.5},
                                       {419.1, 147.5}, {369.3, 206.5}, {490.1, 206.5}, {570.1, 147.5}, {580.7, 206.5}};
        const QList<int> sizes{3, 2, 3, 1, 1, 4, 2, 2, 1, 1};
        QCOMPARE(fleet().size(), 10);
        for (int i = 0; i < 10; ++i) {
            GShip* ship = fleet().at(i);
            QCOMPARE(ship->size(), sizes.at(i));
            QVERIFY(!ship->vertical());
            QVERIFY(ship->draggable());
            QVERIFY(!ship->down());
            QVERIFY(!ship->isOnBoard());
            // Compared with a tolerance, since sums of multiples of 30.2 and 5.3 are not exact in
            // binary.
            QVERIFY(qAbs(ship->x() - positions.at(i).x()) < 1e-9);
            QVERIFY(qAbs(ship->y() - positions.at(i).y()) < 1e-9);
        }
        // isOnBoard() tells that some ship is on the board, isOutside() that some ship is still
        // off it, so both hold for a fleet placed in part.
        QVERIFY(!_ships->isOnBoard());
        QVERIFY(_ships->isOutside());
        QCOMPARE(indexesHolding(own(), Cells::CELL_EMPTY).size(), 100);
        QVERIFY(_ships->shots().isEmpty());
    }

    // Parked ships fly from the corner to their places in 0.3 s.
    void parkingFlies()
    {
        _wire.push("startGame", QJsonArray{QJsonObject{{"id", 32}, {"players", QJsonArray{}}}});
        GShip* six = fleet().at(5);
        // The message puts the ship at the corner at once; the flight needs the clock.
        QCOMPARE(six->position(), QPointF(0, 0));
        Clock::get()->advance(150);
        QVERIFY(six->x() > 0 && six->x() < 419.1);
        Clock::get()->advance(150);
        QVERIFY(qAbs(six->x() - 419.1) < 1e-9);
    }

    // A game screen not yet on show opens on the fleet at its places, not on its way there.
    void aFleetParkedUnseenStandsAtItsPlacesAtOnce()
    {
        // Visibility decides here: parking while hidden skips the flight, and the clock is not
        // advanced before the positions are read. The widget is shown again for the tests that
        // follow.
        _ships->setVisible(false);
        _wire.push("startGame", QJsonArray{QJsonObject{{"id", 33}, {"players", QJsonArray{}}}});
        _ships->setVisible(true);
        QVERIFY(qAbs(fleet().at(5)->x() - 419.1) < 1e-9);
        QVERIFY(qAbs(fleet().at(5)->y() - 147.5) < 1e-9);
    }

    void deployWithTheRandomSourceAtZero()
    {
        // Draws of 0 mean column 0, row 0, across. The first ship alone fits there; the others
        // fall to the scan, which goes down a column before it moves right: 20, 40, 60 and 80 in
        // column 0, then 62 and 82 in column 2, 23 in column 3, 4 and 44 in column 4.
        Random::get()->script({0.0});
        _ships->deploy();
        // Three numbers per ship: its size, the index of its first cell, and 1 if it is vertical.
        // The triple 4, 62, 0 is the four-deck ship from (2, 6) to (5, 6).
        QCOMPARE(lastDeploy(), (QJsonArray{3, 0, 0, 2, 20, 0, 3, 40, 0, 1, 60, 0, 1, 80, 0, 4, 62, 0, 2, 82, 0, 2, 23, 0,
                                           1, 4, 0, 1, 44, 0}));
        QVERIFY(SGame::getInstance()->deployFinished());
        QCOMPARE(indexesHolding(own(), Cells::CELL_SHIP),
                 (QSet<int>{0, 1, 2, 20, 21, 40, 41, 42, 60, 80, 62, 63, 64, 65, 82, 83, 23, 24, 4, 44}));
        _wire.advance(300);
        QCOMPARE(fleet().at(5)->position(), GShip::getXY(2, 6));
        // A positive answer clears both flags although the ships still lie on the board. An error
        // keeps them, as deployAnswerWithAnErrorKeepsTheFlags shows.
        _wire.answer("deployShips", true);
        QVERIFY(!_ships->isOnBoard());
        QVERIFY(!_ships->isOutside());
    }

    // Placed by the random source, then by the scan when a hundred draws find nothing; a ship that
    // turns down a column is turned.
    void randomPlacementTakesTheDraws()
    {
        // Column 4, row 1, down; then draws that never fit a ship of three, so the scan takes over.
        QList<double> draws{0.45, 0.15, 0.9};
        // A hundred tries at (4, 1), a cell that the first ship already holds. The second ship is
        // refused each time, and the scan then gives it the first free place, (0, 0).
        for (int i = 0; i < 100; ++i)
            draws << 0.45 << 0.15 << 0.0;
        Random::get()->script(draws);
        QVERIFY(_ships->addOne());
        QCOMPARE(fleet().at(0)->column(), 4);
        QCOMPARE(fleet().at(0)->row(), 1);
        QVERIFY(fleet().at(0)->vertical());
        QVERIFY(_ships->addOne());
        QCOMPARE(fleet().at(1)->column(), 0);
        QCOMPARE(fleet().at(1)->row(), 0);
        QVERIFY(!fleet().at(1)->vertical());
        QVERIFY(_ships->isOnBoard());
        QVERIFY(_ships->isOutside());
        QCOMPARE(indexesHolding(own(), Cells::CELL_SHIP), (QSet<int>{14, 24, 34, 0, 1}));
    }

    void deployWithSeededChance_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1u, 7u, 42u, 1000u, 65535u})
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }

    // Whatever the draws, the fleet goes out as ten legal triples that never touch.
    void deployWithSeededChance()
    {
        QFETCH(quint32, seed);
        Random::get()->seed(seed);
        _ships->deploy();
        const QJsonArray sent = lastDeploy();
        QCOMPARE(sent.size(), 30);
        // A separate board, filled ship by ship from what was sent, so that a triple is tested
        // against the ones before it and the result can be compared with the game's own board.
        Cells check;
        QList<int> sizes;
        for (int i = 0; i < 30; i += 3) {
            const int size = sent.at(i).toInt();
            const int index = sent.at(i + 1).toInt();
            const int vertical = sent.at(i + 2).toInt();
            QVERIFY(index >= 0 && index <= 99);
            QVERIFY(vertical == 0 || vertical == 1);
            const ColumnRow first = Cells::getColumnRowByIndex(index);
            QVERIFY(check.isValidCells(first.column, first.row, size, vertical));
            QVERIFY(check.isFreeCells(first.column, first.row, size, vertical));
            check.addShip(first.column, first.row, size, vertical);
            sizes << size;
        }
        // No ship was dropped by hand, so the order is still that of the parking list.
        QCOMPARE(sizes, (QList<int>{3, 2, 3, 1, 1, 4, 2, 2, 1, 1}));
        QVERIFY(check.arShips() == own().arShips());
    }

    // Placed by hand: nothing moves, and the fleet goes out in the drawing order of the last release.
    void deployAFleetPlacedByHand()
    {
        const QList<Place> places{{0, 0, false}, {5, 0, false}, {9, 0, true},  {0, 2, false}, {2, 4, false},
                                  {4, 3, true},  {7, 5, false}, {0, 8, false}, {6, 9, false}, {9, 9, false}};
        const QList<GShip*> ships = fleet();
        for (int i = 0; i < 10; ++i)
            place(ships.at(i), places.at(i));
        QVERIFY(_ships->isOnBoard());
        QVERIFY(!_ships->isOutside());
        QList<QPointF> before;
        for (GShip* ship : ships)
            before << ship->position();
        _ships->deploy();
        // The drawing order runs from the top row down, and from right to left within a row: 9, 5,
        // 0 in row 0, then 20, 34, 42, 57 and 80, and 99 before 96 in row 9.
        QCOMPARE(lastDeploy(), (QJsonArray{3, 9, 1, 2, 5, 0, 3, 0, 0, 1, 20, 0, 4, 34, 1, 1, 42, 0, 2, 57, 0, 2, 80, 0,
                                           1, 99, 0, 1, 96, 0}));
        _wire.advance(300);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(ships.at(i)->position(), before.at(i));
    }

    // Nine ships by hand leave no legal place for the four-deck ship: nothing is sent.
    void aLayoutThatBlocksTheFourDeckShip()
    {
        // The key is the ship's number in the fleet. Number 5, the four-deck ship, is left out and
        // stays parked.
        const QMap<int, Place> places{{0, {6, 1, false}}, {1, {5, 6, false}}, {2, {1, 7, false}}, {3, {1, 4, true}},
                                      {4, {3, 9, false}}, {6, {4, 3, false}}, {7, {8, 7, true}}, {8, {1, 1, false}},
                                      {9, {7, 4, true}}};
        const QList<GShip*> ships = fleet();
        for (auto it = places.cbegin(); it != places.cend(); ++it)
            place(ships.at(it.key()), it.value());
        // deploy() gives up as a whole: the board must be the same as before the call, with no
        // deck of the unplaced ship on it, and the game must not count as deployed.
        const Cells::Codes placed = own().arShips();
        const int sent = deploysSent();
        _ships->deploy();
        QCOMPARE(deploysSent(), sent);
        QVERIFY(!SGame::getInstance()->deployFinished());
        QVERIFY(own().arShips() == placed);
        QVERIFY(!ships.at(5)->isOnBoard());
        QVERIFY(_ships->isOutside());
        QVERIFY(_ships->isOnBoard());
    }

    void aFleetIsSentOnce()
    {
        Random::get()->script({0.0});
        const int sent = deploysSent();
        _ships->deploy();
        // The second call comes before the first is answered, so it is the sending, not the
        // answer, that closes the deployment.
        _ships->deploy();
        QCOMPARE(deploysSent(), sent + 1);
    }

    void deployAnswerWithAnErrorKeepsTheFlags()
    {
        Random::get()->script({0.0});
        _ships->deploy();
        _wire.answerError("deployShips", 5);
        QVERIFY(_ships->isOnBoard());
        QVERIFY(!_ships->isOutside());
    }

    // Where a ship lands when let go with its corner at a point of the fleet's coordinates.
    void dropCells_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QPointF>("corner");
        QTest::addColumn<bool>("parked");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("vertical");
        QTest::newRow("on a cell") << 2 << GShip::getXY(3, 2) << false << 3 << 2 << false;
        // 14 units are less than half a cell, 15.1 by 14.75, so the corner still counts for (3,
        // 2). The next row passes the half: y is 59 + 15 = 74, and 74 / 29.5 = 2.51 rounds to row
        // 3.
        QTest::newRow("nearest cell") << 2 << GShip::getXY(3, 2) + QPointF(14, 14) << false << 3 << 2 << false;
        QTest::newRow("past half a cell") << 2 << GShip::getXY(3, 2) + QPointF(22, 15) << false << 4 << 3 << false;
        QTest::newRow("left of the board") << 1 << QPointF(-30.2, 0) << false << 0 << 0 << false;
        QTest::newRow("far left is column 0") << 1 << QPointF(-50, 60) << false << 0 << 2 << false;
        QTest::newRow("above the board") << 3 << QPointF(40, -40) << false << 1 << 0 << false;
        // 324.5 / 29.5 = 11, which is held to row 9 for the ship. The column is still reckoned
        // with row 11: (158 - 58.3) / 30.2 = 3.3, so column 3. With row 9 it would be (158 - 47.7)
        // / 30.2 = 3.65, so column 4.
        QTest::newRow("below: the column from the unclamped row") << 1 << QPointF(158, 324.5) << false << 3 << 9 << false;
        // Three decks from column 8 would end at column 10; from column 7 they end at 9, the last
        // one. Four decks at column 9 would need a shift of three columns, and the next row shows
        // them turned instead, over rows 3 to 6.
        QTest::newRow("off the right end shifts back") << 3 << GShip::getXY(8, 4) << false << 7 << 4 << false;
        QTest::newRow("no room across: turned down") << 4 << GShip::getXY(9, 3) << false << 9 << 3 << true;
        // For the parked rows the test does not look at column, row and vertical; it expects the
        // ship's own parking cell.
        QTest::newRow("column 10 goes back to parking") << 1 << GShip::getXY(10, 0) << true << 0 << 0 << false;
        QTest::newRow("column 11 goes back to parking") << 1 << QPointF(330, 50) << true << 0 << 0 << false;
        QTest::newRow("right of the drop limit") << 1 << QPointF(332.2, 250) << true << 0 << 0 << false;
    }

    void dropCells()
    {
        QFETCH(int, size);
        QFETCH(QPointF, corner);
        QFETCH(bool, parked);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(bool, vertical);
        GShip* ship = nullptr;
        // Takes the first ship of the wanted size. Its parking cell is noted before the drag, for
        // the rows that send it back.
        for (GShip* each : fleet()) {
            if (each->size() == size) {
                ship = each;
                break;
            }
        }
        const ColumnRow parking{int(ship->defaultColumn()), int(ship->defaultRow())};
        dragCornerTo(ship, corner);
        _wire.advance(300);
        QVERIFY(!ship->draging());
        QVERIFY(!ship->vertical() || vertical);
        if (parked) {
            QCOMPARE(ship->column(), parking.column);
            QCOMPARE(ship->row(), parking.row);
            QVERIFY(!ship->vertical());
            QCOMPARE(indexesHolding(own(), Cells::CELL_EMPTY).size(), 100);
            QVERIFY(!_ships->isOnBoard());
            return;
        }
        QCOMPARE(ship->column(), column);
        QCOMPARE(ship->row(), row);
        QCOMPARE(ship->vertical(), vertical);
        QCOMPARE(ship->position(), GShip::getXY(column, row));
        // As many ship cells as decks, so nothing is left of a cell or direction tried before the
        // final one.
        QCOMPARE(indexesHolding(own(), Cells::CELL_SHIP).size(), qsizetype(size));
        QVERIFY(own().isShipDown(column, row, size, vertical) == false);
        QVERIFY(_ships->isOnBoard());
        QVERIFY(_ships->isOutside());
    }

    void nowhereToGoGoesBackToParking()
    {
        // Two rows of misses leave no room for a three-deck ship near row 5 either way.
        for (int column = 0; column < 10; ++column) {
            // A miss blocks the cells next to it as well as its own, so row 5 between the two
            // lines is closed to a ship lying across, not just to a vertical one.
            own().setCell(Cells::CELL_MISS, column, 4);
            own().setCell(Cells::CELL_MISS, column, 6);
        }
        GShip* three = fleet().at(0);
        dragCornerTo(three, GShip::getXY(4, 5));
        _wire.advance(300);
        QCOMPARE(three->column(), 11);
        QCOMPARE(three->row(), 1);
        QVERIFY(!three->vertical());
        QCOMPARE(indexesHolding(own(), Cells::CELL_SHIP).size(), 0);
    }

    void tapOnAParkedShipKeepsItParked()
    {
        // Off the board a tap must leave no trace: the ship lies across in its cell (13, 5), with
        // one picture, so no turn is left half done.
        GShip* four = fleet().at(5);
        tap(four);
        _wire.advance(300);
        QVERIFY(!four->vertical());
        QCOMPARE(four->column(), 13);
        QCOMPARE(four->row(), 5);
        QCOMPARE(four->position(), GShip::getXY(13, 5));
        QCOMPARE(four->pictures().size(), 1);
        QCOMPARE(four->pictures().constFirst()->objectName(), QStringLiteral("GShip4"));
    }

    void tapTurnsAPlacedShip_data()
    {
        QTest::addColumn<QList<ColumnRow>>("misses");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("vertical");
        QTest::newRow("turns in place") << QList<ColumnRow>{} << 2 << 2 << true;
        // Vertical from (2, 2) the ship would take rows 2 to 4 and touch the miss in row 5. One
        // row higher it takes rows 1 to 3 and is clear of it.
        QTest::newRow("turns and shifts up") << QList<ColumnRow>{{2, 5}} << 2 << 1 << true;
        // Rows 2 to 4 meet the misses in row 4, and rows 1 to 3 touch both lines of misses, so no
        // shift helps and the ship stays across.
        QTest::newRow("no room: turns back and stays") << QList<ColumnRow>{{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {0, 0},
                                                                           {1, 0}, {2, 0}, {3, 0}, {4, 0}}
                                                       << 2 << 2 << false;
    }

    void tapTurnsAPlacedShip()
    {
        QFETCH(QList<ColumnRow>, misses);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(bool, vertical);
        GShip* three = fleet().at(0);
        place(three, {2, 2, false});
        // Set after the ship is placed, so that they bear on the turn and not on the drop.
        for (const ColumnRow& miss : misses)
            own().setCell(Cells::CELL_MISS, miss.column, miss.row);
        tap(three);
        _wire.advance(300);
        QCOMPARE(three->column(), column);
        QCOMPARE(three->row(), row);
        QCOMPARE(three->vertical(), vertical);
        QCOMPARE(three->position(), GShip::getXY(column, row));
        // The sets must be equal, so the cells of the old direction have to be freed: turned in
        // place, {22, 23, 24} becomes {22, 32, 42}.
        QCOMPARE(indexesHolding(own(), Cells::CELL_SHIP), decksOf(column, row, 3, vertical));
    }

    // However long the press, a release within 2 units of the press point is a tap.
    void aTapIsDistanceNotTime()
    {
        GShip* two = fleet().at(1);
        place(two, {5, 5, false});
        const QPointF point = two->position() + QPointF(5, 5);
        two->pointerPress(point);
        // The way in between does not count. The pointer goes 60 by 40 units away and comes back
        // to 1.9 units from the press, and the release point decides.
        two->pointerMove(point + QPointF(60, 40));
        _wire.advance(5000);
        two->pointerMove(point + QPointF(1.9, 0));
        two->pointerRelease(point + QPointF(1.9, 0));
        _wire.advance(300);
        QVERIFY(two->vertical());
        QCOMPARE(two->column(), 5);
        QCOMPARE(two->row(), 5);
        const QPointF again = two->position() + QPointF(5, 5);
        two->pointerPress(again);
        // Exactly 2 units are no longer a tap: the ship is dropped on its own cell and keeps its
        // direction, where a tap would have turned it back across.
        two->pointerRelease(again + QPointF(2, 0));
        _wire.advance(300);
        QVERIFY(two->vertical());
    }

    void draggingOutOfBoundsSendsTheShipHome_data()
    {
        QTest::addColumn<QPointF>("corner");
        QTest::addColumn<bool>("cancelled");
        // The corner may go up to -59, two rows, and left to -30.2, one column, both still inside;
        // half a unit or a tenth further sends the ship home. On the other sides 354, twelve rows
        // down, and 669.8 are already outside.
        QTest::newRow("above") << QPointF(100, -59.5) << true;
        QTest::newRow("at the top edge") << QPointF(100, -59) << false;
        QTest::newRow("below") << QPointF(100, 354) << true;
        QTest::newRow("left") << QPointF(-30.3, 100) << true;
        QTest::newRow("at the left edge") << QPointF(-30.2, 100) << false;
        QTest::newRow("right") << QPointF(669.8, 100) << true;
    }

    void draggingOutOfBoundsSendsTheShipHome()
    {
        QFETCH(QPointF, corner);
        QFETCH(bool, cancelled);
        GShip* three = fleet().at(2);
        place(three, {5, 5, true});
        const QPointF grab = three->position() + QPointF(5, 5);
        three->pointerPress(grab);
        // The press takes the ship off the board at once, so its old cells do not block it when it
        // is dropped close by.
        QCOMPARE(indexesHolding(own(), Cells::CELL_SHIP).size(), 0);
        three->pointerMove(corner + QPointF(5, 5));
        QCOMPARE(three->position(), corner);
        // draging() holds after this frame in both cases, since a ship on its way home counts as
        // dragged until it lands; the direction tells them apart.
        EnterFrame::get()->tick();
        QVERIFY(three->draging());
        // Lets go of the ship so that it is not still held when the next test begins.
        if (!cancelled) {
            three->pointerRelease(corner + QPointF(5, 5));
            return;
        }
        QVERIFY(!three->vertical());
        // No longer following the pointer; flying home for 0.3 s, still counted as dragged.
        three->pointerMove(QPointF(10, 10));
        QVERIFY(three->position() != QPointF(5, 5));
        Clock::get()->advance(299);
        QVERIFY(three->draging());
        Clock::get()->advance(1);
        QVERIFY(!three->draging());
        QCOMPARE(three->position(), GShip::getXY(11, 3));
        QCOMPARE(three->column(), 11);
        // The drag has ended by itself by now, so the late release must not put the ship on the
        // board.
        three->pointerRelease(QPointF(10, 10));
        _wire.advance(300);
        QCOMPARE(three->column(), 11);
        QCOMPARE(indexesHolding(own(), Cells::CELL_SHIP).size(), 0);
    }

    void stopDragShips()
    {
        GShip* two = fleet().at(6);
        place(two, {0, 0, false});
        two->pointerPress(two->position() + QPointF(3, 3));
        two->pointerMove(QPointF(200, 200));
        QVERIFY(two->draging());
        // Unlike a drag that leaves the bounds, this one is over at once: draging() is false while
        // the ship still has its flight to (11, 7) before it.
        _ships->stopDragShips();
        QVERIFY(!two->draging());
        _wire.advance(300);
        QCOMPARE(two->position(), GShip::getXY(11, 7));
        QVERIFY(!_ships->isOnBoard());
        QVERIFY(_ships->isOutside());
        QCOMPARE(indexesHolding(own(), Cells::CELL_SHIP).size(), 0);
    }

    void nothingMovesOnceTheFleetIsSent()
    {
        Random::get()->script({0.0});
        _ships->deploy();
        _wire.advance(300);
        GShip* four = fleet().at(5);
        // Read after the 0.3 s flight that deploy() starts, so that a later change could come from
        // the pointer alone.
        const QPointF before = four->position();
        const Cells::Codes codes = own().arShips();
        four->pointerPress(before + QPointF(3, 3));
        four->pointerMove(before + QPointF(90, 40));
        four->pointerRelease(before + QPointF(90, 40));
        tap(four);
        _wire.advance(300);
        QCOMPARE(four->position(), before);
        QVERIFY(!four->vertical());
        QVERIFY(own().arShips() == codes);
    }

    // The same as pointerPress/Move/Release, through the window's own mouse events.
    void mouseEventsDragAShip()
    {
        _window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&_window));
        GShip* one = fleet().at(3);
        // Mouse events use window coordinates, while ships use those of the fleet, which stands at
        // (12, 130). toPoint() rounds to whole pixels, and the snap to the nearest cell absorbs
        // the difference.
        const QPoint grab = _ships->mapToScene(one->position() + QPointF(8, 8)).toPoint();
        const QPointF target = GShip::getXY(6, 6);
        const QPoint drop = _ships->mapToScene(target + QPointF(8, 8)).toPoint();
        QTest::mousePress(&_window, Qt::LeftButton, {}, grab);
        QTest::mouseMove(&_window, (grab + drop) / 2);
        QTest::mouseMove(&_window, drop);
        QTest::mouseRelease(&_window, Qt::LeftButton, {}, drop);
        _wire.advance(300);
        QCOMPARE(one->column(), 6);
        QCOMPARE(one->row(), 6);
        QCOMPARE(own().getCell(6, 6), Cells::CELL_SHIP);
        _window.hide();
    }

    void opponentShotAtWater()
    {
        Random::get()->script({0.0});
        _ships->deploy();
        _wire.push("opponentDeployFinished", QJsonArray{});
        QSignalSpy* whistle = spySound(SSoundsGame::whistleMiss, this);
        QSignalSpy* whistleHit = spySound(SSoundsGame::whistleHit, this);
        // The sound starts with the message, the splash 900 ms later. Cell 99 is (9, 9), which
        // this layout leaves free, so the whistle is the one for a miss.
        _wire.push("opponentFire", QJsonArray{99});
        QCOMPARE(whistle->count(), 1);
        QCOMPARE(whistleHit->count(), 0);
        Clock::get()->advance(899);
        QVERIFY(_ships->shots().isEmpty());
        Clock::get()->advance(1);
        QCOMPARE(_ships->shots().size(), 1);
        GShot* splash = _ships->shots().constFirst();
        QCOMPARE(splash->columnRow(), (ColumnRow{9, 9}));
        QCOMPARE(splash->position(), GShip::getXYCenter(9, 9));
        // restore() is false for a shot just fired. Marks set without a splash, next to a hit or
        // from a restored game, have it true.
        QVERIFY(!splash->restore());
        Clock::get()->advance(42);
        QVERIFY(splash->isPlayingAnimation());
        QVERIFY(_ships->isPlayingAnimation());
        Clock::get()->advance(1000);
        QVERIFY(!_ships->isPlayingAnimation());
        QCOMPARE(indexesHolding(own(), Cells::CELL_MISS), QSet<int>{99});
    }

    void opponentHitThatDoesNotSink()
    {
        Random::get()->script({0.0});
        _ships->deploy();
        QSignalSpy* whistleHit = spySound(SSoundsGame::whistleHit, this);
        QSignalSpy* down = spySound(SSoundsGame::down, this);
        // The four-deck ship lies across (2, 6)-(5, 6).
        _wire.push("opponentFire", QJsonArray{63});
        QCOMPARE(whistleHit->count(), 1);
        Clock::get()->advance(900);
        QCOMPARE(_ships->shotHits().size(), 1);
        QCOMPARE(_ships->shotHits().constFirst()->columnRow(), (ColumnRow{3, 6}));
        // Ships may not touch, so the four cells at the corners of a hit deck must be water and
        // are marked at once: (2, 5), (4, 5), (2, 7) and (4, 7). The cells straight beside it stay
        // open, since the ship may go on there.
        QCOMPARE(indexesHolding(own(), Cells::CELL_MISS), (QSet<int>{52, 54, 72, 74}));
        QCOMPARE(_ships->shots().size(), 4);
        for (GShot* mark : _ships->shots())
            QVERIFY(mark->restore());
        QCOMPARE(down->count(), 0);
        QVERIFY(!fleet().at(5)->down());
    }

    void opponentHitThatSinks_data()
    {
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QString>("sad");
        // The first draw decides whether a sad sound plays, 0.7 for no and 0.8 for yes. The second
        // picks it, 0.6 for sad1 and 0.5 for sad2.
        QTest::newRow("no sad sound") << QList<double>{0.7} << QString();
        QTest::newRow("sad1") << QList<double>{0.8, 0.6} << QString(SSoundsGame::sad1);
        QTest::newRow("sad2") << QList<double>{0.8, 0.5} << QString(SSoundsGame::sad2);
    }

    void opponentHitThatSinks()
    {
        QFETCH(QList<double>, draws);
        QFETCH(QString, sad);
        Random::get()->script({0.0});
        _ships->deploy();
        QSignalSpy* down = spySound(SSoundsGame::down, this);
        QSignalSpy* sad1 = spySound(SSoundsGame::sad1, this);
        QSignalSpy* sad2 = spySound(SSoundsGame::sad2, this);
        // The two-deck ship across (0, 2)-(1, 2).
        _wire.push("opponentFire", QJsonArray{20});
        Clock::get()->advance(900);
        // Set after deploy() and the first hit, so that the sinking is what takes these draws.
        Random::get()->script(draws);
        _wire.push("opponentFire", QJsonArray{21});
        Clock::get()->advance(900);
        QCOMPARE(down->count(), 1);
        QCOMPARE(sad1->count(), sad == SSoundsGame::sad1 ? 1 : 0);
        QCOMPARE(sad2->count(), sad == SSoundsGame::sad2 ? 1 : 0);
        QList<GShip*> sunk;
        for (GShip* ship : fleet()) {
            if (ship->down())
                sunk << ship;
        }
        QCOMPARE(sunk.size(), 1);
        QCOMPARE(sunk.constFirst()->column(), 0);
        QCOMPARE(sunk.constFirst()->row(), 2);
        QCOMPARE(sunk.constFirst()->size(), 2);
        QVERIFY(!sunk.constFirst()->draggable());
        QCOMPARE(fleet().size(), 10);
        // Every free neighbour is marked; the ships next to it are not touched.
        QCOMPARE(indexesHolding(own(), Cells::CELL_MISS), (QSet<int>{10, 11, 12, 22, 30, 31, 32}));
        QCOMPARE(indexesHolding(own(), Cells::CELL_HIT), (QSet<int>{20, 21}));
        // Its hit markers fade away within 3 s and go.
        QCOMPARE(_ships->shotHits().size(), 2);
        Clock::get()->advance(1500);
        QVERIFY(_ships->shotHits().constFirst()->opacity() < 0.6);
        QVERIFY(_ships->shotHits().constFirst()->opacity() > 0.4);
        Clock::get()->advance(1500);
        // The markers go by deferred deletion, which waits for an event loop. None runs between
        // the clock step and the check, so the deletion is forced here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(_ships->shotHits().isEmpty());
    }

    // Two shots within 0.9 s are drawn in their order; a repeat adds nothing to a hit.
    void shotsInQuickSuccession()
    {
        Random::get()->script({0.0});
        _ships->deploy();
        // Each shot lands 900 ms after its message: cell 62 at 900, cell 9 at 1200, and 62 again
        // at 1500. The first brings a hit and four corner marks, the second a fifth mark, the
        // third nothing.
        _wire.push("opponentFire", QJsonArray{62});
        Clock::get()->advance(300);
        _wire.push("opponentFire", QJsonArray{9});
        Clock::get()->advance(300);
        _wire.push("opponentFire", QJsonArray{62});
        QCOMPARE(_ships->pendingShots(), 3);
        Clock::get()->advance(300);
        QCOMPARE(_ships->shotHits().size(), 1);
        QVERIFY(_ships->shots().size() == 4);
        Clock::get()->advance(300);
        QCOMPARE(_ships->shots().size(), 5);
        Clock::get()->advance(300);
        QCOMPARE(_ships->shotHits().size(), 1);
        QCOMPARE(_ships->shots().size(), 5);
        QCOMPARE(_ships->pendingShots(), 0);
    }

    // A shot at a cell marked next to a hit splashes on its mark instead of adding a second one.
    void aShotAtAMarkedCellReplaysItsMark()
    {
        Random::get()->script({0.0});
        _ships->deploy();
        _wire.push("opponentFire", QJsonArray{63});
        Clock::get()->advance(900);
        GShot* mark = nullptr;
        for (GShot* shot : _ships->shots()) {
            // (2, 5) is cell 52, one of the four corners that the hit at (3, 6) marked.
            if (shot->columnRow() == ColumnRow{2, 5})
                mark = shot;
        }
        QVERIFY(mark);
        QVERIFY(!mark->mcShotHit()->isPlaying());
        _wire.push("opponentFire", QJsonArray{52});
        // The turn passes with the message itself, 900 ms before the splash is drawn.
        QVERIFY(SGame::getInstance()->selfTurn());
        Clock::get()->advance(900);
        QCOMPARE(_ships->shots().size(), 4);
        QCOMPARE(mark->mcShotHit()->currentFrame(), 1);
        QVERIFY(mark->mcShotHit()->isPlaying());
    }

    void theNextGameDropsWhatIsOnTheWay_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("a new game") << "startGame";
        QTest::newRow("a restored game") << "auth";
    }

    void theNextGameDropsWhatIsOnTheWay()
    {
        QFETCH(QString, ending);
        Random::get()->script({0.0});
        _ships->deploy();
        // Fired but not yet drawn: it falls due 900 ms later, when the next game has already begun
        // with a parked fleet.
        _wire.push("opponentFire", QJsonArray{0});
        if (ending == "startGame")
            newGame();
        else
            _wire.authAgain(QJsonObject{{"userId", SELF}, {"game", QJsonObject{{"id", 40}, {"players", QJsonArray{}}}}});
        // This goes past the 900 ms, so a shot that had survived the change of game would show by
        // now.
        Clock::get()->advance(1000);
        QCOMPARE(_ships->pendingShots(), 0);
        QVERIFY(_ships->shotHits().isEmpty());
        QCOMPARE(fleet().size(), 10);
        for (GShip* ship : fleet())
            QVERIFY(!ship->isOnBoard());
    }

    // The game is over: the last shot lands at once, so the last ship is seen sinking.
    void theEndOfTheGameDrawsTheLastShotAtOnce()
    {
        Random::get()->script({0.0});
        _ships->deploy();
        _wire.push("opponentFire", QJsonArray{4});
        // The clock does not move between the shot and the result, so it is the result that draws
        // the pending shot. Cell 4 holds a one-deck ship, which a single hit sinks.
        _wire.push("gameResult", QJsonArray{-1, 0, 31});
        QCOMPARE(_ships->pendingShots(), 0);
        const QList<GShip*> ships = fleet();
        QVERIFY(std::any_of(ships.begin(), ships.end(),
                            [](const GShip* ship) { return ship->down() && ship->column() == 4 && ship->row() == 0; }));
        Clock::get()->advance(1000);
        QCOMPARE(indexesHolding(own(), Cells::CELL_HIT), QSet<int>{4});
    }

    void startGameParksEverything()
    {
        Random::get()->script({0.0});
        _ships->deploy();
        _wire.push("opponentFire", QJsonArray{0});
        // One hit and one miss, so that both kinds of marks are there to be cleared by the new
        // game.
        _wire.push("opponentFire", QJsonArray{99});
        Clock::get()->advance(900);
        QVERIFY(!_ships->shotHits().isEmpty());
        newGame();
        QVERIFY(_ships->shots().isEmpty());
        QVERIFY(_ships->shotHits().isEmpty());
        QCOMPARE(fleet().size(), 10);
        for (GShip* ship : fleet()) {
            QVERIFY(!ship->isOnBoard());
            QVERIFY(ship->draggable());
        }
        QCOMPARE(indexesHolding(own(), Cells::CELL_EMPTY).size(), 100);
    }

    // A sunk three-deck ship, a hit two-deck ship and a miss.
    void restoreTheOwnSide()
    {
        Cells board;
        // The decks of this ship, cells 11, 21 and 31, are all hit below. The side carries no word
        // of its sinking, so that has to be found from the field.
        board.addShip(1, 1, 3, true);
        board.addShip(5, 5, 2, false);
        board.addShip(8, 8, 1, false);
        for (const ColumnRow& hit : {ColumnRow{1, 1}, ColumnRow{1, 2}, ColumnRow{1, 3}, ColumnRow{5, 5}})
            board.setCell(Cells::CELL_HIT, hit.column, hit.row);
        board.setCell(Cells::CELL_MISS, 9, 0);
        const QJsonObject mySide{{"field", fieldOf(board)},
                                 {"ships", QJsonArray{QJsonArray{3, 11, 1}, QJsonArray{2, 55, 0}, QJsonArray{1, 88, 0}}}};
        _wire.authAgain(QJsonObject{{"userId", SELF},
                                    {"game", QJsonObject{{"id", 41},
                                                         {"players", QJsonArray{QJsonObject{{"id", SELF}}, QJsonObject{{"id", RIVAL}}}},
                                                         {"state", QJsonObject{{"mySide", mySide}}}}}});
        QCOMPARE(fleet().size(), 3);
        for (GShip* ship : fleet())
            QVERIFY(!ship->draggable());
        GShip* sunk = nullptr;
        for (GShip* ship : fleet()) {
            if (ship->down())
                sunk = ship;
        }
        QVERIFY(sunk);
        QCOMPARE(sunk->column(), 1);
        QCOMPARE(sunk->row(), 1);
        QVERIFY(sunk->vertical());
        QCOMPARE(sunk->pictures().constFirst()->objectName(), QStringLiteral("GShip3vd"));
        // Restored misses on every neighbour of the sunk ship, none on its decks; the other hit keeps its marker.
        QSet<int> marked;
        for (GShot* shot : _ships->shots()) {
            QVERIFY(shot->restore());
            marked.insert(Cells::getCellIndex(shot->columnRow().column, shot->columnRow().row));
        }
        // The twelve cells around 11, 21 and 31, and the miss at 9. Unlike a live hit, the
        // restored one at 55 gets no marks at its corners 44, 46, 64 and 66.
        QCOMPARE(marked, (QSet<int>{0, 1, 2, 10, 12, 20, 22, 30, 32, 40, 41, 42, 9}));
        QCOMPARE(_ships->shotHits().size(), 1);
        QCOMPARE(_ships->shotHits().constFirst()->columnRow(), (ColumnRow{5, 5}));
        QVERIFY(_ships->shotHits().constFirst()->restore());
        // A restored fire does not play again but stands on its last frame.
        MovieClip* fire = _ships->shotHits().constFirst()->mcShotHit();
        QCOMPARE(fire->currentFrame(), fire->totalFrames());
        QVERIFY(SGame::getInstance()->deployFinished());
    }

    void restoreSkipsABrokenShip()
    {
        Cells board;
        board.addShip(0, 0, 2, false);
        const QJsonObject mySide{{"field", fieldOf(board)},
                                 {"ships", QJsonArray{QJsonArray{2, 0, 0}, QJsonArray{4, 8, 0}, QJsonArray{5, 50, 1},
                                                      QJsonArray{1, 100, 0}, QJsonArray{2, 30}}}};
        _wire.authAgain(QJsonObject{{"userId", SELF},
                                    {"game", QJsonObject{{"id", 42}, {"state", QJsonObject{{"mySide", mySide}}}}}});
        QCOMPARE(fleet().size(), 1);
        // One line for each refused entry: four decks from column 8 run off the board, 5 is no
        // ship size, index 100 is past the last cell, and the last entry has no direction. The
        // first entry is kept.
        QCOMPARE(_errors.lines().size(), 4);
        for (const QString& error : _errors.lines())
            QVERIFY2(error.startsWith("GShips.restore, wrong ship : "), qPrintable(error));
    }

    // A side listing more than a fleet is the server's fault: the board shows a fleet of it.
    void restoreTakesAFleetOfALongerList()
    {
        Cells board;
        QJsonArray ships;
        for (int i = 0; i < 3000; ++i) {
            // The index runs through 25 cells in steps of four and then starts over, so the list
            // repeats itself long before its end. The ten ships shown are its first ten entries, 0
            // to 36.
            const int index = i * 4 % 100;
            board.addShip(index % 10, index / 10, 1, false);
            ships.append(QJsonArray{1, index, 0});
        }
        const QJsonObject mySide{{"field", fieldOf(board)}, {"ships", ships}};
        _wire.authAgain(QJsonObject{{"userId", SELF},
                                    {"game", QJsonObject{{"id", 44}, {"state", QJsonObject{{"mySide", mySide}}}}}});
        QSet<int> shown;
        for (GShip* ship : fleet())
            shown.insert(Cells::getCellIndex(ship->column(), ship->row()));
        QCOMPARE(shown, (QSet<int>{0, 4, 8, 12, 16, 20, 24, 28, 32, 36}));
        QCOMPARE(fleet().size(), 10);
        // One line covers the whole list, not one for each entry left out.
        QCOMPARE(_errors.lines(), QStringList{"GShips.restore, more ships than a fleet : 3000 listed, room for 10"});
    }

    // Without an own side the fleet is still to be placed: it is parked, ready to be dragged.
    void restoreWithoutTheOwnSideParksTheFleet_data()
    {
        QTest::addColumn<QJsonObject>("state");
        QTest::newRow("no state") << QJsonObject();
        QTest::newRow("a state without sides") << QJsonObject{{"currentPlayer", 0}};
    }

    void restoreWithoutTheOwnSideParksTheFleet()
    {
        QFETCH(QJsonObject, state);
        // A fleet sent beforehand gives the check of deployFinished() its weight: the flag is set
        // until the restored game without an own side resets it.
        Random::get()->script({0.0});
        _ships->deploy();
        QJsonObject restored{{"id", 43}, {"players", QJsonArray{QJsonObject{{"id", SELF}}, QJsonObject{{"id", RIVAL}}}}};
        // For the first row the key is left out of the message altogether, not sent with an empty
        // object.
        if (!state.isEmpty())
            restored.insert("state", state);
        _wire.authAgain(QJsonObject{{"userId", SELF}, {"game", restored}});
        QVERIFY(!SGame::getInstance()->deployFinished());
        QCOMPARE(fleet().size(), 10);
        QCOMPARE(indexesHolding(own(), Cells::CELL_EMPTY).size(), 100);
        for (GShip* ship : fleet()) {
            QVERIFY(ship->draggable());
            QVERIFY(!ship->isOnBoard());
        }
        Random::get()->script({0.0});
        // The reset game accepts a new deploy: ten ships with three numbers each make thirty.
        _ships->deploy();
        QCOMPARE(lastDeploy().size(), 30);
    }
};

QTEST_MAIN(TestShips)
#include "tst_ships.moc"
