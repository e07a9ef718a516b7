#include "ShotPlanner.h"

#include <QList>

namespace {
bool isOpen(const Cells& board, int column, int row)
{
    return Cells::isValidCell(column, row) && board.getCell(column, row) == Cells::CELL_EMPTY;
}

std::optional<int> besideAHit(const Cells& board)
{
    const QList<ColumnRow> sides{{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (int index = 0; index < Cells::COUNT; ++index) {
        const ColumnRow hit = Cells::getColumnRowByIndex(index);
        if (board.getCell(hit.column, hit.row) != Cells::CELL_HIT)
            continue;
        for (const ColumnRow& side : sides) {
            if (isOpen(board, hit.column + side.column, hit.row + side.row))
                return Cells::getCellIndex(hit.column + side.column, hit.row + side.row);
        }
    }
    return std::nullopt;
}

std::optional<int> firstOpen(const Cells& board, bool checkerboardOnly)
{
    for (int index = 0; index < Cells::COUNT; ++index) {
        const ColumnRow cell = Cells::getColumnRowByIndex(index);
        if (isOpen(board, cell.column, cell.row) && (!checkerboardOnly || (cell.column + cell.row) % 2 == 0))
            return index;
    }
    return std::nullopt;
}
}

std::optional<int> ShotPlanner::next(const Cells& board)
{
    if (const std::optional<int> hunt = besideAHit(board))
        return hunt;
    if (const std::optional<int> spread = firstOpen(board, true))
        return spread;
    return firstOpen(board, false);
}
