#pragma once

#include "Cells.h"
#include "ShipTriple.h"

#include <QJsonArray>
#include <QList>
#include <array>
#include <optional>
#include <random>

// One player's fleet on its board, and the opponent's shots at it. The placement rules are the
// client's own board model's: ten ships of FLEET's sizes, each wholly on the board, none
// touching another, not even at a corner. Ships travel as triples [size, index of the first
// (top or left) cell, 1 vertical or 0 horizontal].
class Board
{
public:
    static constexpr std::array<int, 10> FLEET{4, 3, 3, 2, 2, 2, 1, 1, 1, 1};

    struct Shot
    {
        int code = Cells::CELL_MISS; // CELL_MISS for water, CELL_HIT for a ship
        std::optional<ShipTriple> sunk; // the ship this shot sank
    };

    // The fleet of a "deployShips" request, a flat list of the ten triples; none when the list
    // is not a legal fleet.
    static std::optional<Board> fromTriples(const QJsonArray& numbers);
    static QJsonArray tripleOf(const ShipTriple& ship);
    // A random legal fleet, flattened as "deployShips" carries it.
    static QJsonArray randomTriples(std::mt19937& random);

    static bool isIndex(int index) { return index >= 0 && index < Cells::COUNT; }
    bool shotAt(int index) const;
    // A shot at a cell on the board that has not been shot at.
    Shot shoot(int index);
    bool allSunk() const;
    // The ship cells the opponent has hit.
    int hits() const;

    // The board as its owner knows it: water, misses, hits and intact ship cells.
    QJsonArray field() const;
    // The board as the opponent knows it: its misses and hits, nothing else.
    QJsonArray seenField() const;
    QJsonArray ships() const;
    QJsonArray sunkShips() const;
    // The ships that are not sunk: what the opponent sees at the end of a game.
    QJsonArray shipsAfloat() const;

private:
    Board() = default;
    static std::optional<QJsonArray> tryRandomTriples(std::mt19937& random);
    bool isSunk(const ShipTriple& ship) const;
    int code(int index) const;
    QJsonArray triples(bool sunk, bool afloat) const;

    Cells _cells;
    QList<ShipTriple> _ships;
};
