#pragma once

#include "ColumnRow.h"

#include <array>
#include <optional>

// One 10 x 10 battle board: 100 cell codes, index = row * 10 + column, positions always passed
// column first. Knows the placement rules (on the board, ships never touch, not even at a corner)
// and nothing of screens, players or the server, so the local server can judge with it too.
class Cells
{
public:
    static constexpr int CELL_EMPTY = 0;
    static constexpr int CELL_MISS = 1;
    static constexpr int CELL_HIT = 2;
    static constexpr int CELL_SHIP = 3;
    static constexpr int SIDE = 10;
    static constexpr int COUNT = SIDE * SIDE;

    using Codes = std::array<int, COUNT>;

    static bool isValidCell(int column, int row);
    static int getCellIndex(int column, int row);
    static ColumnRow getColumnRowByIndex(int index);

    Cells();

    const Codes& arShips() const { return _arShips; }
    // Replaces all 100 codes at once, as a restored game does.
    void setArShips(const Codes& codes) { _arShips = codes; }

    void clearShips();
    void addShip(int column, int row, int size, bool vertical);
    // Ignores a parked ship, whose first cell is off the board.
    void removeShip(int column, int row, int size, bool vertical);
    void setCell(int code, int column, int row);
    int getCell(int column, int row) const;

    bool isValidCells(int column, int row, int size, bool vertical) const;
    bool isFreeCells(int column, int row, int size, bool vertical) const;
    // Places the ship at the first legal position of the shift search near (column, row).
    std::optional<ColumnRow> addShipWithShifts(int column, int row, int size, bool vertical);
    bool isShipDown(int column, int row, int size, bool vertical) const;

private:
    void writeShip(int column, int row, int size, bool vertical, int code);

    Codes _arShips;
};
