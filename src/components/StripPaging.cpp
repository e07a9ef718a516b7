/*
 * Computes where a strip lands after paging and tweens any object with scrollX and blur properties
 * there.
 */
#include "components/StripPaging.h"

#include "platform/Tweens.h"

#include <QObject>
#include <algorithm>
#include <cmath>

namespace StripPaging {
double target(double from, int direction, int rows, double pitch, int cellsPerPage)
{
    // With pitch 40, five cells a page and 12 rows, right from 100 gives 7.5 cells, cut to 7: 280,
    // also the last position.
    const double wholeCells = std::trunc((from + direction * pitch * cellsPerPage) / pitch) * pitch;
    const double last = std::max(0.0, (rows - cellsPerPage) * pitch);
    return std::clamp(wholeCells, 0.0, last);
}

void scroll(QObject* owner, double target)
{
    Tweens::to(owner, owner, "scrollX", target, PAGE_MS);
    owner->setProperty("blur", PAGE_BLUR);
    Tweens::to(owner, owner, "blur", 0.0, PAGE_MS);
}
}
