#pragma once

#include "Cells.h"

#include <optional>

// How a test's player picks its next shot from what its opponent board shows: next to a hit
// (the board has marked the corners of every hit and the ring of every sunk ship, so only the
// cells that can still hold the rest of a ship are left there), else on a checkerboard of the
// cells not shot at, else any cell not shot at. None when no cell is left.
class ShotPlanner
{
public:
    static std::optional<int> next(const Cells& board);
};
