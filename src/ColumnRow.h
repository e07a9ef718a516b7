#pragma once

// A cell position of a battle board, column first.
struct ColumnRow
{
    int column = 0;
    int row = 0;

    friend bool operator==(const ColumnRow&, const ColumnRow&) = default;
};
