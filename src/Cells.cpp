/*
 * Holds a board as 100 codes and applies the placement rules to them. No ship is recorded as such:
 * callers pass its first cell, size and direction, and the other decks follow to the right or
 * downward. The checks stand apart from the writes, so addShip overwrites whatever is there, while
 * addShipWithShifts checks first.
 */
#include "Cells.h"

#include <stdexcept>
#include <string>

namespace {
struct Shift
{
    int column;
    int row;
};

// Nearest first: the cell itself, its four sides, its corners, then two cells away.
constexpr std::array<Shift, 17> SHIFTS{{{0, 0}, {1, 0}, {-1, 0}, {0, -1}, {0, 1}, {1, -1}, {-1, -1}, {-1, 1},
                                        {1, 1}, {2, 0}, {-2, 0}, {0, -2}, {0, 2}, {2, -1}, {-2, -1}, {-2, 1},
                                        {2, 1}}};
}

bool Cells::isValidCell(int column, int row)
{
    return column >= 0 && column < SIDE && row >= 0 && row < SIDE;
}

int Cells::getCellIndex(int column, int row)
{
    return row * SIDE + column;
}

// Rounds the row down for negative indexes too: -1 gives column 9, row -1, where plain division
// would give row 0.
ColumnRow Cells::getColumnRowByIndex(int index)
{
    const int row = index / SIDE - (index % SIDE < 0 ? 1 : 0);
    return {index - SIDE * row, row};
}

Cells::Cells()
{
    clearShips();
}

void Cells::clearShips()
{
    _arShips.fill(CELL_EMPTY);
}

void Cells::addShip(int column, int row, int size, bool vertical)
{
    writeShip(column, row, size, vertical, CELL_SHIP);
}

void Cells::removeShip(int column, int row, int size, bool vertical)
{
    if (isValidCell(column, row))
        writeShip(column, row, size, vertical, CELL_EMPTY);
}

// Cells of the ship that lie off the board are skipped: no caller passes such a ship, and the
// board never writes outside its 100 codes.
void Cells::writeShip(int column, int row, int size, bool vertical, int code)
{
    for (int deck = 0; deck < size; ++deck) {
        const int c = vertical ? column : column + deck;
        const int r = vertical ? row + deck : row;
        if (isValidCell(c, r))
            _arShips[getCellIndex(c, r)] = code;
    }
}

void Cells::setCell(int code, int column, int row)
{
    if (!isValidCell(column, row))
        throw std::invalid_argument("Cells.setCell, wrong column:" + std::to_string(column) + " , row:" + std::to_string(row));
    _arShips[getCellIndex(column, row)] = code;
}

int Cells::getCell(int column, int row) const
{
    if (!isValidCell(column, row))
        throw std::invalid_argument("Cells.getCell, wrong column, row : " + std::to_string(column) + ", " + std::to_string(row));
    return _arShips[getCellIndex(column, row)];
}

// A horizontal ship of size 4 at column 6 ends at 6 + 4 - 1 = 9 and fits; at column 7 it does not.
bool Cells::isValidCells(int column, int row, int size, bool vertical) const
{
    if (column < 0 || row < 0)
        return false;
    if (vertical)
        return column <= 9 && row + size - 1 <= 9;
    return column + size - 1 <= 9 && row <= 9;
}

// Looks at the ship's cells and a border of one around them: size 3 lying at (2, 5) covers columns
// 1 to 5 and rows 4 to 6. Border cells off the board are passed over, and a miss or hit blocks as
// a ship does.
bool Cells::isFreeCells(int column, int row, int size, bool vertical) const
{
    const int lastColumn = vertical ? column + 1 : column + size;
    const int lastRow = vertical ? row + size : row + 1;
    for (int c = column - 1; c <= lastColumn; ++c) {
        for (int r = row - 1; r <= lastRow; ++r) {
            if (isValidCell(c, r) && _arShips[getCellIndex(c, r)] != CELL_EMPTY)
                return false;
        }
    }
    return true;
}

// A ship being moved must be removed first, or its own old cells block the search. Without a fit
// the board stays unchanged.
std::optional<ColumnRow> Cells::addShipWithShifts(int column, int row, int size, bool vertical)
{
    for (const Shift& shift : SHIFTS) {
        const int c = column + shift.column;
        const int r = row + shift.row;
        if (isValidCells(c, r, size, vertical) && isFreeCells(c, r, size, vertical)) {
            addShip(c, r, size, vertical);
            return ColumnRow{c, r};
        }
    }
    return std::nullopt;
}

// getCell throws if the walk reaches a cell off the board.
bool Cells::isShipDown(int column, int row, int size, bool vertical) const
{
    for (int deck = 0; deck < size; ++deck) {
        if (getCell(vertical ? column : column + deck, vertical ? row + deck : row) != CELL_HIT)
            return false;
    }
    return true;
}
