/*
 * Checks the Cells board model on its own, without a window or a server. Most tests come in pairs:
 * Qt Test calls the function ending in _data to fill a table, then runs the test once for each
 * row, fetching the columns by name. Boards are set up with boardWith() or setCell(), and
 * indexesHolding() turns a board into the set of indexes with a given code, so a check sees cells
 * written by mistake as well as missing ones. The board has 10 columns and 10 rows, counted from
 * 0.
 */
#include "ThrownBy.h"
#include "Cells.h"

#include <QtTest>
#include <optional>

// Needed for these types to be table columns and to be read back by QFETCH. The declarations have
// to stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(std::optional<ColumnRow>)
Q_DECLARE_METATYPE(ColumnRow)

namespace {
// The position is that of the first deck, the leftmost or the topmost; the others follow to the
// right, or downwards if vertical.
struct Ship
{
    int column;
    int row;
    int size;
    bool vertical;
};


// addShip() does not apply the no-touch rule, so the ships given here are placed as they are, even
// if they touch or overlap.
Cells boardWith(const QList<Ship>& ships)
{
    Cells cells;
    for (const Ship& ship : ships)
        cells.addShip(ship.column, ship.row, ship.size, ship.vertical);
    return cells;
}

// Scans the whole board. Asking for CELL_EMPTY and getting 100 indexes proves that nothing at all
// is written on it.
QSet<int> indexesHolding(const Cells& cells, int code)
{
    QSet<int> result;
    for (int index = 0; index < Cells::COUNT; ++index) {
        if (cells.arShips()[size_t(index)] == code)
            result.insert(index);
    }
    return result;
}

}

// The board model: positions, placement on the board and the no-touch rule, the shift search,
// single cells and the sunk test.
class TestCells : public QObject
{
    Q_OBJECT

private slots:
    // An index is row * 10 + column, so column 7, row 5 gives 57. With the two swapped it would be
    // 75, which is why a row with unequal values is in the table.
    void indexesAndPositions_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("index");
        QTest::newRow("first") << 0 << 0 << 0;
        QTest::newRow("last") << 9 << 9 << 99;
        QTest::newRow("column 7, row 5") << 7 << 5 << 57;
        QTest::newRow("end of the first row") << 9 << 0 << 9;
        QTest::newRow("start of the last row") << 0 << 9 << 90;
    }

    // Goes both ways, from position to index and back, so the two functions cannot drift apart.
    void indexesAndPositions()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(int, index);
        QCOMPARE(Cells::getCellIndex(column, row), index);
        const ColumnRow back = Cells::getColumnRowByIndex(index);
        QCOMPARE(back.column, column);
        QCOMPARE(back.row, row);
    }

    void isValidCell_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("valid");
        QTest::newRow("corner") << 0 << 0 << true;
        QTest::newRow("far corner") << 9 << 9 << true;
        QTest::newRow("column -1") << -1 << 4 << false;
        QTest::newRow("column 10") << 10 << 4 << false;
        QTest::newRow("row -1") << 4 << -1 << false;
        QTest::newRow("row 10") << 4 << 10 << false;
        // Column 11 is where removeShipIgnoresAParkedShip() has a ship lie beside the board; such
        // a position is no cell.
        QTest::newRow("parking") << 11 << 1 << false;
    }

    void isValidCell()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(bool, valid);
        QCOMPARE(Cells::isValidCell(column, row), valid);
    }

    void newBoardIsWater()
    {
        const Cells cells;
        QCOMPARE(indexesHolding(cells, Cells::CELL_EMPTY).size(), 100);
    }

    // The last deck is at the start plus size - 1. Four across from column 6 end at 6 + 3 = 9 and
    // fit, while from column 7 they end at 10 and do not. The size counts in the ship's direction
    // only.
    void isValidCells_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("valid");
        QTest::newRow("four across at column 6") << 6 << 3 << 4 << false << true;
        QTest::newRow("four across at column 7") << 7 << 3 << 4 << false << false;
        QTest::newRow("four down at row 6") << 3 << 6 << 4 << true << true;
        QTest::newRow("four down at row 7") << 3 << 7 << 4 << true << false;
        QTest::newRow("across in the last row") << 0 << 9 << 2 << false << true;
        QTest::newRow("across below the board") << 0 << 10 << 1 << false << false;
        QTest::newRow("down in the last column") << 9 << 0 << 3 << true << true;
        QTest::newRow("down right of the board") << 10 << 0 << 1 << true << false;
        QTest::newRow("negative column") << -1 << 0 << 1 << false << false;
        QTest::newRow("negative row") << 0 << -1 << 1 << true << false;
        QTest::newRow("one in the corner") << 9 << 9 << 1 << false << true;
    }

    void isValidCells()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(int, size);
        QFETCH(bool, vertical);
        QFETCH(bool, valid);
        // Asked of an empty board, so nothing but the edges can decide.
        QCOMPARE(Cells().isValidCells(column, row, size, vertical), valid);
    }

    // Against a two-deck ship across (4, 4)-(5, 4): the ring reaches one cell all round, corners too.
    void isFreeCells_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("free");
        QTest::newRow("overlapping") << 5 << 3 << 2 << true << false;
        QTest::newRow("touching the end") << 6 << 4 << 1 << false << false;
        QTest::newRow("touching the side") << 4 << 5 << 3 << false << false;
        // The decks are (2, 3) and (3, 3), and (3, 3) meets (4, 4) corner to corner. Started one
        // column further left, in the next row, the ship ends at (2, 3), and column 3 stays free
        // between them.
        QTest::newRow("touching the top-left corner") << 2 << 3 << 2 << false << false;
        QTest::newRow("one cell left of the top-left corner") << 1 << 3 << 2 << false << true;
        QTest::newRow("touching the top-right corner") << 6 << 2 << 2 << true << false;
        QTest::newRow("touching the bottom-left corner") << 3 << 5 << 1 << true << false;
        QTest::newRow("touching the bottom-right corner") << 6 << 5 << 1 << false << false;
        QTest::newRow("one cell apart across") << 7 << 4 << 3 << false << true;
        QTest::newRow("one cell apart down") << 4 << 6 << 4 << true << true;
        QTest::newRow("one cell apart above") << 2 << 2 << 4 << false << true;
        QTest::newRow("corner of the board") << 0 << 0 << 4 << false << true;
        // The decks end at (9, 9), so part of the ring falls outside the board. Those cells must
        // count as free and must not be read, since getCell() throws for them.
        QTest::newRow("far corner of the board") << 9 << 6 << 4 << true << true;
    }

    void isFreeCells()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(int, size);
        QFETCH(bool, vertical);
        QFETCH(bool, free);
        const Cells cells = boardWith({{4, 4, 2, false}});
        QCOMPARE(cells.isFreeCells(column, row, size, vertical), free);
    }

    // The ring holds only water: a miss or a hit next to the ship counts as much as a ship.
    void isFreeCellsSeesEveryCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("miss") << Cells::CELL_MISS;
        QTest::newRow("hit") << Cells::CELL_HIT;
        QTest::newRow("ship") << Cells::CELL_SHIP;
    }

    void isFreeCellsSeesEveryCode()
    {
        QFETCH(int, code);
        Cells cells;
        cells.setCell(code, 0, 0);
        // (1, 1) touches the coded cell only by its corner. The next two ships start two cells
        // away from it, to the right and below, and must be allowed.
        QVERIFY(!cells.isFreeCells(1, 1, 1, false));
        QVERIFY(cells.isFreeCells(2, 0, 1, false));
        QVERIFY(cells.isFreeCells(0, 2, 2, true));
    }

    void addAndRemoveShip_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<QSet<int>>("decks");
        QTest::newRow("across") << 2 << 5 << 3 << false << QSet<int>{52, 53, 54};
        // Going down adds 10 for each deck: 52, 62, 72, 82.
        QTest::newRow("down") << 2 << 5 << 4 << true << QSet<int>{52, 62, 72, 82};
        QTest::newRow("one deck") << 9 << 9 << 1 << false << QSet<int>{99};
    }

    void addAndRemoveShip()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(int, size);
        QFETCH(bool, vertical);
        QFETCH(QSet<int>, decks);
        // A bystander at index 0: it has to be there after the adding and after the removal, which
        // shows that removeShip() clears only the cells of the ship named.
        Cells cells = boardWith({{0, 0, 1, false}});
        cells.addShip(column, row, size, vertical);
        QCOMPARE(indexesHolding(cells, Cells::CELL_SHIP), decks + QSet<int>{0});
        cells.removeShip(column, row, size, vertical);
        QCOMPARE(indexesHolding(cells, Cells::CELL_SHIP), QSet<int>{0});
    }

    // A ship whose first cell is off the board is ignored as a whole, even if later decks would
    // lie on it.
    void removeShipIgnoresAParkedShip()
    {
        Cells cells = boardWith({{1, 1, 3, false}, {9, 0, 2, true}});
        const Cells::Codes before = cells.arShips();
        cells.removeShip(11, 1, 3, false);
        // The third deck of this one would be (1, 1), a real deck, so a removal cell by cell would
        // show. An index worked out for (-1, 1) without a range check would be 10 - 1 = 9, the
        // deck at (9, 0).
        cells.removeShip(-1, 1, 3, false);
        cells.removeShip(8, 10, 2, true);
        QVERIFY(cells.arShips() == before);
    }

    // No caller passes such ships; the board never writes outside its 100 codes.
    void aShipReachingOffTheBoardWritesOnlyItsCellsOnTheBoard()
    {
        Cells cells;
        cells.addShip(8, 9, 4, false);
        cells.addShip(9, 8, 4, true);
        // The first ship keeps (8, 9) and (9, 9), the second (9, 8) and (9, 9), so the shared cell
        // 99 appears once. The extra parentheses keep the commas in the braces from splitting the
        // macro's arguments.
        QCOMPARE(indexesHolding(cells, Cells::CELL_SHIP), (QSet<int>{98, 99, 89}));
        // Starts on the board, so unlike a parked ship its cells there are cleared, the shared 99
        // too. Only 89 of the other ship is left.
        cells.removeShip(8, 9, 4, false);
        QCOMPARE(indexesHolding(cells, Cells::CELL_SHIP), QSet<int>{89});
    }

    // Despite the name, misses and hits go as well as ships: the board is all water afterwards.
    void clearShips()
    {
        Cells cells = boardWith({{0, 0, 4, false}, {5, 5, 3, true}});
        cells.setCell(Cells::CELL_MISS, 9, 9);
        cells.setCell(Cells::CELL_HIT, 5, 5);
        cells.clearShips();
        QCOMPARE(indexesHolding(cells, Cells::CELL_EMPTY).size(), 100);
    }

    void setAndGetCell()
    {
        Cells cells;
        cells.setCell(Cells::CELL_HIT, 7, 5);
        QCOMPARE(cells.getCell(7, 5), Cells::CELL_HIT);
        QCOMPARE(cells.arShips()[57], Cells::CELL_HIT);
        // The mirrored position has to stay water, which shows that column and row are not swapped
        // in both calls alike.
        QCOMPARE(cells.getCell(5, 7), Cells::CELL_EMPTY);
    }

    // The texts are compared whole, so the spacing around the comma counts. If both values are
    // wrong, they are reported in one message.
    void setCellOffTheBoardThrowsAndWritesNothing_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::newRow("column 10") << 10 << 0 << "Cells.setCell, wrong column:10 , row:0";
        QTest::newRow("row -1") << 3 << -1 << "Cells.setCell, wrong column:3 , row:-1";
        QTest::newRow("both") << -2 << 12 << "Cells.setCell, wrong column:-2 , row:12";
    }

    void setCellOffTheBoardThrowsAndWritesNothing()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QString, text);
        Cells cells;
        QCOMPARE(thrownBy([&] { cells.setCell(Cells::CELL_MISS, column, row); }), text);
        // The range is checked before anything is written, so a refused call leaves all 100 cells
        // as they were.
        QCOMPARE(indexesHolding(cells, Cells::CELL_EMPTY).size(), 100);
    }

    // The wording and the punctuation differ from those of setCell(), so neither text can stand
    // for the other.
    void getCellOffTheBoardThrows_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::newRow("row 10") << 0 << 10 << "Cells.getCell, wrong column, row : 0, 10";
        QTest::newRow("column -1") << -1 << 9 << "Cells.getCell, wrong column, row : -1, 9";
    }

    void getCellOffTheBoardThrows()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QString, text);
        const Cells cells;
        QCOMPARE(thrownBy([&] { cells.getCell(column, row); }), text);
    }

    // A one-deck ship dropped on (5, 5) among misses: a miss takes its cell and its ring, so each
    // layout leaves the offsets before the expected one unfit. Offsets are tried nearest first.
    void shiftSearchOrder_data()
    {
        QTest::addColumn<QList<ColumnRow>>("misses");
        QTest::addColumn<std::optional<ColumnRow>>("offset");
        QTest::newRow("1: the spot") << QList<ColumnRow>{{3, 5}} << std::optional<ColumnRow>(ColumnRow{0, 0});
        // The ring of (5, 5) covers columns 4 to 6, so a miss in column 3 does not disturb it.
        QTest::newRow("2: right") << QList<ColumnRow>{{4, 6}} << std::optional<ColumnRow>(ColumnRow{1, 0});
        QTest::newRow("3: left") << QList<ColumnRow>{{6, 6}} << std::optional<ColumnRow>(ColumnRow{-1, 0});
        QTest::newRow("4: up") << QList<ColumnRow>{{5, 6}} << std::optional<ColumnRow>(ColumnRow{0, -1});
        QTest::newRow("5: down") << QList<ColumnRow>{{5, 4}} << std::optional<ColumnRow>(ColumnRow{0, 1});
        // (4, 5) spoils the spot, left, up and down, and (7, 6) spoils right. The ring of (6, 4)
        // covers columns 5 to 7 and rows 3 to 5 and holds neither, so up right is the first to
        // fit.
        QTest::newRow("6: up right") << QList<ColumnRow>{{4, 5}, {7, 6}} << std::optional<ColumnRow>(ColumnRow{1, -1});
        QTest::newRow("7: up left") << QList<ColumnRow>{{6, 5}, {3, 6}} << std::optional<ColumnRow>(ColumnRow{-1, -1});
        // The order is not symmetrical: up goes right before left, down goes left before right.
        // Changing it would move ships to other cells, though each place would still be allowed.
        QTest::newRow("8: down left") << QList<ColumnRow>{{5, 4}, {6, 7}} << std::optional<ColumnRow>(ColumnRow{-1, 1});
        QTest::newRow("9: down right") << QList<ColumnRow>{{5, 4}, {4, 7}} << std::optional<ColumnRow>(ColumnRow{1, 1});
        // A miss on the spot itself lies in the ring of all nine offsets up to one cell away, so
        // the search has to go out to two.
        QTest::newRow("10: two right") << QList<ColumnRow>{{5, 5}} << std::optional<ColumnRow>(ColumnRow{2, 0});
        QTest::newRow("11: two left") << QList<ColumnRow>{{5, 5}, {7, 5}} << std::optional<ColumnRow>(ColumnRow{-2, 0});
        QTest::newRow("12: two up") << QList<ColumnRow>{{5, 5}, {7, 5}, {3, 5}} << std::optional<ColumnRow>(ColumnRow{0, -2});
        QTest::newRow("13: two down") << QList<ColumnRow>{{5, 5}, {7, 5}, {3, 5}, {5, 3}}
                                      << std::optional<ColumnRow>(ColumnRow{0, 2});
        // Each of the last four misses rules out one straight shift by two: right, left, up, down.
        // (8, 6) lies in the ring of (7, 5) but not in that of (7, 4), which therefore wins.
        QTest::newRow("14: two right, one up") << QList<ColumnRow>{{5, 5}, {8, 6}, {2, 6}, {5, 2}, {5, 8}}
                                               << std::optional<ColumnRow>(ColumnRow{2, -1});
        QTest::newRow("15: two left, one up") << QList<ColumnRow>{{5, 5}, {8, 6}, {2, 6}, {5, 2}, {5, 8}, {8, 3}}
                                              << std::optional<ColumnRow>(ColumnRow{-2, -1});
        QTest::newRow("16: two left, one down") << QList<ColumnRow>{{5, 5}, {7, 5}, {2, 4}, {5, 2}, {5, 8}}
                                                << std::optional<ColumnRow>(ColumnRow{-2, 1});
        QTest::newRow("17: two right, one down") << QList<ColumnRow>{{5, 5}, {3, 5}, {5, 2}, {5, 8}, {8, 4}}
                                                 << std::optional<ColumnRow>(ColumnRow{2, 1});
        // (7, 3) would be free here, yet the result is empty: a shift by two in both directions is
        // not among the offsets tried.
        QTest::newRow("nothing within two cells") << QList<ColumnRow>{{5, 5}, {7, 5}, {3, 5}, {5, 3}, {5, 7}}
                                                  << std::optional<ColumnRow>();
    }

    void shiftSearchOrder()
    {
        QFETCH(QList<ColumnRow>, misses);
        QFETCH(std::optional<ColumnRow>, offset);
        Cells cells;
        for (const ColumnRow& miss : misses)
            cells.setCell(Cells::CELL_MISS, miss.column, miss.row);
        // Taken before the search, to compare with the board afterwards: unchanged on failure, one
        // ship cell more on success.
        const Cells::Codes before = cells.arShips();
        const std::optional<ColumnRow> placed = cells.addShipWithShifts(5, 5, 1, false);
        QCOMPARE(placed.has_value(), offset.has_value());
        if (!offset) {
            QVERIFY(cells.arShips() == before);
            return;
        }
        // The search returns the place where the ship now lies, not the shift. For the offset (2,
        // -1) that is (7, 4).
        QCOMPARE(placed->column, 5 + offset->column);
        QCOMPARE(placed->row, 5 + offset->row);
        // Built from the old codes plus the one deck, so the comparison also fails if the search
        // has changed a miss or left a trial placement behind.
        Cells expected;
        expected.setArShips(before);
        expected.setCell(Cells::CELL_SHIP, placed->column, placed->row);
        QVERIFY(expected.arShips() == cells.arShips());
    }

    // Long ships near the edges: a shift brings them back onto the board, never a turn.
    void shiftSearchAtTheEdges_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<std::optional<ColumnRow>>("placed");
        // From column 8 three decks would reach column 10; one step left gives 7 to 9. From column
        // 9 they would reach 11, so the next row needs two steps.
        QTest::newRow("one off the right edge") << 8 << 0 << 3 << false << std::optional<ColumnRow>(ColumnRow{7, 0});
        QTest::newRow("two off the right edge") << 9 << 0 << 3 << false << std::optional<ColumnRow>(ColumnRow{7, 0});
        QTest::newRow("one off the bottom") << 0 << 8 << 3 << true << std::optional<ColumnRow>(ColumnRow{0, 7});
        // Four decks from row 9 would end at row 12 and need three steps up, one more than the
        // search goes. The ship is refused, although it would fit if turned.
        QTest::newRow("three off the bottom") << 0 << 9 << 4 << true << std::optional<ColumnRow>();
        QTest::newRow("three off the right edge") << 9 << 4 << 4 << false << std::optional<ColumnRow>();
    }

    void shiftSearchAtTheEdges()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(int, size);
        QFETCH(bool, vertical);
        QFETCH(std::optional<ColumnRow>, placed);
        Cells cells;
        // The board is empty, so only the edges stand in the way.
        const std::optional<ColumnRow> result = cells.addShipWithShifts(column, row, size, vertical);
        QCOMPARE(result.has_value(), placed.has_value());
        if (!placed) {
            QCOMPARE(indexesHolding(cells, Cells::CELL_EMPTY).size(), 100);
            return;
        }
        QCOMPARE(result->column, placed->column);
        QCOMPARE(result->row, placed->row);
        // Together with the loop below, this proves that the ship keeps its size and direction and
        // that no other cell is taken. The cast gives QCOMPARE the same type on both sides.
        QCOMPARE(indexesHolding(cells, Cells::CELL_SHIP).size(), qsizetype(size));
        for (int deck = 0; deck < size; ++deck)
            QCOMPARE(cells.getCell(vertical ? placed->column : placed->column + deck,
                                   vertical ? placed->row + deck : placed->row), Cells::CELL_SHIP);
    }

    // The codes are plain numbers, explained by the row names: 2 is a hit, 3 an intact deck, 0
    // water and 1 a miss. Only hits on every deck make a ship sunk; on the opponent's board, water
    // among them means a deck not yet found.
    void isShipDown_data()
    {
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<bool>("down");
        QTest::newRow("all hit") << QList<int>{2, 2, 2} << true;
        QTest::newRow("one intact deck") << QList<int>{2, 3, 2} << false;
        QTest::newRow("water on the opponent board") << QList<int>{2, 0, 2} << false;
        QTest::newRow("a miss in it") << QList<int>{2, 2, 1} << false;
        QTest::newRow("untouched") << QList<int>{3, 3, 3} << false;
    }

    void isShipDown()
    {
        QFETCH(QList<int>, codes);
        QFETCH(bool, down);
        // The same codes are laid out across from (6, 2) to (8, 2) and then down to (6, 4), each
        // time on a new board so that no codes are left from the first pass.
        for (const bool vertical : {false, true}) {
            Cells cells;
            for (int deck = 0; deck < 3; ++deck)
                cells.setCell(codes[deck], vertical ? 6 : 6 + deck, vertical ? 2 + deck : 2);
            QCOMPARE(cells.isShipDown(6, 2, 3, vertical), down);
        }
    }

    void isShipDownOffTheBoardThrows()
    {
        Cells cells;
        // The first deck has to be a hit: water there would already be enough for the answer
        // false, and the cell beyond the edge might not be read.
        cells.setCell(Cells::CELL_HIT, 9, 0);
        // The text is that of getCell(), which isShipDown() lets through for (10, 0) instead of
        // treating the cell as water.
        QCOMPARE(thrownBy([&] { cells.isShipDown(9, 0, 2, false); }), QStringLiteral("Cells.getCell, wrong column, row : 10, 0"));
    }
};

// Runs with a QCoreApplication, so no display is needed; nothing tested here may depend on a
// window.
QTEST_GUILESS_MAIN(TestCells)
#include "tst_cells.moc"
