/*
 * Turns a server triple into a ship that is known to fit the board, and lists the cells it covers
 * and touches. fromJson does all the checking, while the cell lists are plain arithmetic without
 * bounds checks.
 */
#include "ShipTriple.h"

#include "Cells.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

namespace {
std::optional<int> wholeNumber(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The range is tested before the cast, since converting a double too large for int is
    // undefined. 3.0 passes as 3; 2.5 is refused.
    if (number != std::trunc(number) || std::abs(number) > 1e9)
        return std::nullopt;
    return int(number);
}
}

std::optional<ShipTriple> ShipTriple::fromJson(const QJsonValue& value)
{
    const QJsonArray triple = value.toArray();
    if (!value.isArray() || triple.size() != 3)
        return std::nullopt;
    const std::optional<int> size = wholeNumber(triple.at(0));
    const std::optional<int> index = wholeNumber(triple.at(1));
    const std::optional<int> vertical = wholeNumber(triple.at(2));
    if (!size || !index || !vertical || *size < 1 || *size > 4 || *index < 0 || *index >= Cells::COUNT
        || (*vertical != 0 && *vertical != 1))
        return std::nullopt;
    // The index is already within the board here; what remains is whether the whole length fits
    // from that cell.
    const ColumnRow first = Cells::getColumnRowByIndex(*index);
    if (!Cells().isValidCells(first.column, first.row, *size, *vertical == 1))
        return std::nullopt;
    return ShipTriple{*size, first.column, first.row, *vertical == 1};
}

QString ShipTriple::text(const QJsonValue& value)
{
    // An array gives compact JSON such as [2,5,1]; a plain string comes back without quotes.
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    return value.toVariant().toString();
}

QList<ColumnRow> ShipTriple::diagonals(const ColumnRow& cell)
{
    const int c = cell.column;
    const int r = cell.row;
    return {{c - 1, r - 1}, {c + 1, r - 1}, {c - 1, r + 1}, {c + 1, r + 1}};
}

QList<ColumnRow> ShipTriple::decks() const
{
    QList<ColumnRow> result;
    for (int deck = 0; deck < size; ++deck)
        result.append(vertical ? ColumnRow{column, row + deck} : ColumnRow{column + deck, row});
    return result;
}

QList<ColumnRow> ShipTriple::neighbours() const
{
    QList<ColumnRow> result;
    for (const ColumnRow& deck : decks()) {
        const int c = deck.column;
        const int r = deck.row;
        // The order depends on the direction, sides across the ship coming first. Each deck adds
        // eight cells, so a ship of two gives 16 with repeats: for decks (3,4) and (4,4), cell
        // (3,3) appears twice.
        if (vertical)
            result += {{c - 1, r}, {c + 1, r}, {c, r - 1}, {c, r + 1}, {c - 1, r - 1}, {c + 1, r - 1}, {c - 1, r + 1},
                       {c + 1, r + 1}};
        else
            result += {{c, r - 1}, {c, r + 1}, {c - 1, r}, {c + 1, r}, {c - 1, r - 1}, {c - 1, r + 1}, {c + 1, r - 1},
                       {c + 1, r + 1}};
    }
    return result;
}
