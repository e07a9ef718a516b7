#pragma once

class QObject;

// Strips of cells page by a whole page: the target is the scroll position plus or minus a page,
// cut toward zero to a whole number of cells, kept between the first cell and the last page; the
// scroll is tweened there over PAGE_MS while the strip's blur fades from PAGE_BLUR to nothing.
namespace StripPaging {
constexpr int PAGE_MS = 1000;
constexpr double PAGE_BLUR = 30;

// Where a page to the left (direction -1) or right (1) lands, for `rows` cells.
double target(double from, int direction, int rows, double pitch, int cellsPerPage);
// Tweens the strip's owner's "scrollX" to the target and its "blur" back from PAGE_BLUR.
void scroll(QObject* owner, double target);
}
