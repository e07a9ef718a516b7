/*
 * Keeps a fleet and the shots at it in two forms: a grid of cell codes, which shots change, and a
 * list of ships, which stays as placed. A new board is made only in fromTriples, which puts each
 * ship into both, so the two agree from the start. Whether a ship is sunk is not stored but read
 * from the grid each time. The lists for the players are built from grid and ships on demand.
 */
#include "Board.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

constexpr qsizetype TRIPLE = 3;
constexpr int PLACING_TRIES = 100;

// Gives 0 to count - 1 by remainder, so count must be above zero: a draw of 23 with count 10 gives
// 3.
int below(std::mt19937& random, int count)
{
    return int(random() % quint32(count));
}

// The ships hold exactly the sizes of the fleet, in any order.
bool isFleet(const QList<ShipTriple>& ships)
{
    QList<int> sizes;
    for (const ShipTriple& ship : ships)
        sizes.append(ship.size);
    // FLEET is constant, so a copy is sorted. Both lists must read 1 1 1 1 2 2 2 3 3 4; a missing,
    // extra or repeated size shows as a difference.
    QList<int> wanted(Board::FLEET.begin(), Board::FLEET.end());
    std::sort(sizes.begin(), sizes.end());
    std::sort(wanted.begin(), wanted.end());
    return sizes == wanted;
}

}

QJsonArray Board::randomTriples(std::mt19937& random)
{
    // Each round starts on an empty board and the loop ends only with a whole fleet, so callers
    // have no failure to handle.
    for (;;)
        if (const std::optional<QJsonArray> fleet = tryRandomTriples(random))
            return *fleet;
}

// Ships go on in the order of the fleet, each at the first of a number of random places that
// is legal; a fleet whose ship finds none is given up.
std::optional<QJsonArray> Board::tryRandomTriples(std::mt19937& random)
{
    Cells board;
    QJsonArray numbers;
    for (const int size : FLEET) {
        bool placed = false;
        for (int attempt = 0; attempt < PLACING_TRIES && !placed; ++attempt) {
            const ShipTriple ship{size, below(random, Cells::SIDE), below(random, Cells::SIDE), below(random, 2) == 1};
            // The start cell is on the board, but the ship's length may still run over the edge,
            // so that is tested before its surroundings.
            placed = board.isValidCells(ship.column, ship.row, size, ship.vertical)
                     && board.isFreeCells(ship.column, ship.row, size, ship.vertical);
            if (placed) {
                // Marked at once, so that the ships still to come are tested against this one.
                board.addShip(ship.column, ship.row, size, ship.vertical);
                for (const QJsonValue& number : tripleOf(ship))
                    numbers.append(number);
            }
        }
        if (!placed)
            return std::nullopt;
    }
    return numbers;
}

std::optional<Board> Board::fromTriples(const QJsonArray& numbers)
{
    // Ten ships of three numbers make 30; after this check the steps of three below cannot read
    // past the end.
    if (numbers.size() != qsizetype(FLEET.size()) * TRIPLE)
        return std::nullopt;
    Board board;
    for (qsizetype first = 0; first < numbers.size(); first += TRIPLE) {
        const std::optional<ShipTriple> ship =
            ShipTriple::fromJson(QJsonArray{numbers[first], numbers[first + 1], numbers[first + 2]});
        // Each ship is tested against those before it in the list, and a single clash refuses the
        // whole list.
        if (!ship || !board._cells.isFreeCells(ship->column, ship->row, ship->size, ship->vertical))
            return std::nullopt;
        board._cells.addShip(ship->column, ship->row, ship->size, ship->vertical);
        board._ships.append(*ship);
    }
    // Until here only the count of ships is known to be right: ten ships of one cell each would
    // come this far.
    if (!isFleet(board._ships))
        return std::nullopt;
    return board;
}

QJsonArray Board::tripleOf(const ShipTriple& ship)
{
    return {ship.size, Cells::getCellIndex(ship.column, ship.row), ship.vertical ? 1 : 0};
}

bool Board::shotAt(int index) const
{
    const int cell = code(index);
    return cell == Cells::CELL_MISS || cell == Cells::CELL_HIT;
}

Board::Shot Board::shoot(int index)
{
    // The caller must check the cell beforehand; a wrong index throws before anything changes.
    if (!isIndex(index) || shotAt(index))
        throw std::logic_error("Board.shoot, not a cell to shoot at: " + std::to_string(index));
    const ColumnRow cell = Cells::getColumnRowByIndex(index);
    if (_cells.getCell(cell.column, cell.row) != Cells::CELL_SHIP) {
        _cells.setCell(Cells::CELL_MISS, cell.column, cell.row);
        return {Cells::CELL_MISS, std::nullopt};
    }
    // Must be written before isSunk reads the cells below, or the shot at the last deck would not
    // count towards the sinking.
    _cells.setCell(Cells::CELL_HIT, cell.column, cell.row);
    for (const ShipTriple& ship : _ships)
        if (ship.decks().contains(cell))
            return {Cells::CELL_HIT, isSunk(ship) ? std::optional(ship) : std::nullopt};
    throw std::logic_error("Board.shoot, a ship cell of no ship: " + std::to_string(index));
}

bool Board::allSunk() const
{
    return std::all_of(_ships.begin(), _ships.end(), [this](const ShipTriple& ship) { return isSunk(ship); });
}

int Board::hits() const
{
    // Counts cells, not ships, so hits on ships still afloat are included; a lost fleet gives 20.
    return int(std::count(_cells.arShips().begin(), _cells.arShips().end(), Cells::CELL_HIT));
}

QJsonArray Board::field() const
{
    QJsonArray codes;
    for (const int cell : _cells.arShips())
        codes.append(cell);
    return codes;
}

QJsonArray Board::seenField() const
{
    QJsonArray codes;
    // An intact ship cell is told as empty, so the opponent cannot tell it from water not yet shot
    // at.
    for (int index = 0; index < Cells::COUNT; ++index)
        codes.append(shotAt(index) ? code(index) : Cells::CELL_EMPTY);
    return codes;
}

QJsonArray Board::ships() const
{
    return triples(true, true);
}

QJsonArray Board::sunkShips() const
{
    return triples(true, false);
}

QJsonArray Board::shipsAfloat() const
{
    return triples(false, true);
}

bool Board::isSunk(const ShipTriple& ship) const
{
    return _cells.isShipDown(ship.column, ship.row, ship.size, ship.vertical);
}

int Board::code(int index) const
{
    // Off the board reads as empty, so shotAt says false there and shoot needs its own isIndex
    // check.
    return isIndex(index) ? _cells.arShips()[size_t(index)] : Cells::CELL_EMPTY;
}

QJsonArray Board::triples(bool sunk, bool afloat) const
{
    QJsonArray list;
    for (const ShipTriple& ship : _ships)
        if (isSunk(ship) ? sunk : afloat)
            list.append(tripleOf(ship));
    return list;
}
