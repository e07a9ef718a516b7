/*
 * Pages a strip of cells to the left or right. Both invokable methods run page() under guarded();
 * it plays the click, computes the landing place with pageTarget() and hands it to scrollStrip().
 * The tweens write back through the scrollX and blur properties, so a click during a scroll pages
 * from the position reached so far.
 */
#include "components/StripPager.h"

#include "global/ObjectListModel.h"
#include "global/Observable.h"
#include "logs/Guard.h"
#include "platform/Tweens.h"
#include "sounds/SSounds.h"

#include <algorithm>
#include <cmath>

StripPager::StripPager(double cellPitch, int cellsPerPage, const ObjectListModel* cells, QObject* parent)
    : QObject(parent), _cellPitch(cellPitch), _cellsPerPage(cellsPerPage), _cells(cells)
{
}

void StripPager::setScrollX(double x)
{
    setObservable(this, _scrollX, x, &StripPager::scrollXChanged);
}

void StripPager::setBlur(double blur)
{
    setObservable(this, _blur, blur, &StripPager::blurChanged);
}

double StripPager::pageTarget(double from, int direction, int cells, double cellPitch, int cellsPerPage)
{
    // With pitch 50 and four cells a page, right from 70 gives 270 / 50 = 5.4, cut to 5, so 250.
    const double wholeCells = std::trunc((from + direction * cellPitch * cellsPerPage) / cellPitch) * cellPitch;
    // A strip shorter than a page would give a negative end; 0 keeps it at the start and the clamp
    // bounds in order.
    const double last = std::max(0.0, (cells - cellsPerPage) * cellPitch);
    return std::clamp(wholeCells, 0.0, last);
}

void StripPager::pageLeft()
{
    guarded("StripPager.pageLeft", [this] { page(-1); });
}

void StripPager::pageRight()
{
    guarded("StripPager.pageRight", [this] { page(1); });
}

void StripPager::page(int direction)
{
    SSounds::getInstance()->play(SSounds::click);
    const double target = pageTarget(_scrollX, direction, _cells ? _cells->count() : 0, _cellPitch, _cellsPerPage);
    scrollStrip(this, target);
}

void StripPager::scrollStrip(QObject* strip, double target)
{
    Tweens::to(strip, strip, "scrollX", target, PAGE_MS);
    // Set before the fade starts, so that it runs down from the full blur.
    strip->setProperty("blur", PAGE_BLUR);
    Tweens::to(strip, strip, "blur", 0.0, PAGE_MS);
}
