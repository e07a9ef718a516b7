#pragma once

#include "ColumnRow.h"

#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// One ship as the server lists it: [size 1..4, index of its first (top or left) cell, 1 for
// vertical or 0 for horizontal], with the cells a board marks around it.
struct ShipTriple
{
    // The ships of one fleet: one of four decks, two of three, three of two, four of one.
    static constexpr int FLEET_SIZE = 10;

    int size = 1;
    int column = 0;
    int row = 0;
    bool vertical = false;

    // The ship of a triple that lies wholly on the board; none for anything else.
    static std::optional<ShipTriple> fromJson(const QJsonValue& value);
    static QString text(const QJsonValue& value);
    // The four corners of a cell, in the order the boards mark them.
    static QList<ColumnRow> diagonals(const ColumnRow& cell);

    QList<ColumnRow> decks() const;
    // Every neighbour of every deck from the first, sides before corners; cells off the board
    // and the ship's own decks are included, the boards skip them.
    QList<ColumnRow> neighbours() const;
};
