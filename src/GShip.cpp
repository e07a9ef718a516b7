/*
 * Converts between board cells and pixels of the slanted drawing, and runs one ship's turns,
 * flights and drags on top of that mapping. A press lifts the ship out of the shared cell grid,
 * moves carry it along by its grab offset, and the release puts it back into the grid or sends it
 * to parking. Column, row and orientation change at once while tweens bring the picture after
 * them, so callers read the new place even during a flight. setSizeVertical has to run before a
 * turn or a drop, because pictures and footprint depend on the size.
 */
#include "GShip.h"

#include "Cells.h"
#include "GShipN.h"
#include "GShips.h"
#include "game/SGame.h"
#include "global/Observable.h"
#include "logs/Guard.h"
#include "platform/Clock.h"
#include "platform/EnterFrame.h"
#include "platform/Tweens.h"

#include <QLineF>
#include <QMouseEvent>
#include <cmath>

namespace {
constexpr int TURN_MS = 200;
constexpr int TURN_SWAP_MS = 100;

int toMs(double seconds)
{
    return int(std::lround(seconds * 1000));
}
}

// Each row is pushed right by SHIFT, so x depends on the row too: cell (2, 3) lands at x = 60.4 +
// 15.9 = 76.3 and y = 88.5.
QPointF GShip::getXY(double column, double row)
{
    return {column * DX + row * SHIFT, row * DY};
}

QPointF GShip::getXYCenter(double column, double row)
{
    return getXY(column, row) + QPointF(DX / 2, DY / 2);
}

// Finds the cell whose corner is nearest to a ship's corner, hence the added half cell. The row
// comes first because the slant is taken off with it: (86.3, 78.5) gives row trunc(93.25 / 29.5) =
// 3, then column trunc(85.5 / 30.2) = 2.
ColumnRow GShip::getColumnRow(double x, double y)
{
    const int row = int(std::trunc((y + DY / 2) / DY));
    return {int(std::trunc((x - row * SHIFT + DX / 2) / DX)), row};
}

// For a point inside a cell rather than a corner, so no half cell is added. Truncation goes toward
// zero, so a point less than one cell above the board still yields row 0.
ColumnRow GShip::getColumnRowFromCenter(double x, double y)
{
    const int row = int(std::trunc(y / DY));
    return {int(std::trunc((x - row * SHIFT) / DX)), row};
}

GShip::GShip(QQuickItem* parent) : QQuickItem(parent), _stopDragTimer(new Timer(this))
{
    _stopDragTimer->setSingleShot(true);
    connect(_stopDragTimer, &Timer::timeout, this, [this] { guarded("GShip.stopDrag", [this] { stopDrag(); }); });
}

GShip::~GShip()
{
    // The per-frame callback captures this, so it must not outlive a ship destroyed in mid-drag.
    EnterFrame::get()->unlisten(this);
}

void GShip::setSizeVertical(int size, bool vertical, bool down)
{
    // Called only for its exception: a wrong size has to throw before the old pictures and values
    // are touched.
    GShipN::kindOf(size, vertical, down);
    dropPictures();
    _size = size;
    _vertical = vertical;
    _down = down;
    emit sizeChanged();
    emit verticalChanged();
    emit downChanged();
    addPicture(vertical);
    updateSize();
}

void GShip::setDown(bool down)
{
    if (!down || _down)
        return;
    _down = true;
    emit downChanged();
    dropPictures();
    addPicture(_vertical);
}

bool GShip::isOnBoard() const
{
    return Cells::isValidCell(_column, _row);
}

void GShip::setDefaultColumnRow(double column, double row)
{
    _defaultColumn = column;
    _defaultRow = row;
}

void GShip::setDraggable(bool draggable)
{
    if (setObservable(this, _draggable, draggable, &GShip::draggableChanged))
        setAcceptedMouseButtons(draggable ? Qt::LeftButton : Qt::NoButton);
}

QList<GShipN*> GShip::pictures() const
{
    QList<GShipN*> result;
    for (const QPointer<GShipN>& picture : _pictures) {
        if (picture)
            result.append(picture);
    }
    return result;
}

void GShip::addPicture(bool vertical)
{
    auto* picture = new GShipN(GShipN::kindOf(_size, vertical, _down), this);
    // The newest picture stays last; rot takes the last as current and removeOldestPicture takes
    // the first.
    _pictures.append(picture);
}

void GShip::dropPictures()
{
    for (const QPointer<GShipN>& picture : std::as_const(_pictures)) {
        if (!picture)
            continue;
        Tweens::killTweensOf(picture);
        // deleteLater keeps the object until the event loop runs, so it is detached here to leave
        // the scene at once.
        picture->setParentItem(nullptr);
        picture->deleteLater();
    }
    _pictures.clear();
}

void GShip::removeOldestPicture()
{
    // Entries whose picture is already destroyed go first, so that one call removes one live
    // picture. With two quick turns the list holds three, and each finished turn takes one from
    // the front.
    _pictures.removeAll(nullptr);
    if (_pictures.isEmpty())
        return;
    GShipN* oldest = _pictures.takeFirst();
    oldest->setParentItem(nullptr);
    oldest->deleteLater();
}

// The cells' extent, so that a press on the ship's cells reaches it.
void GShip::updateSize()
{
    // Every further row of a vertical ship adds one SHIFT of width: size 3 is 40.8 by 88.5 upright
    // and 90.6 by 29.5 lying.
    if (_vertical)
        setSize({DX + (_size - 1) * SHIFT, _size * DY});
    else
        setSize({_size * DX, DY});
}

void GShip::setVertical(bool vertical)
{
    if (setObservable(this, _vertical, vertical, &GShip::verticalChanged))
        updateSize();
}

// The outgoing picture swings away about its pivot while the picture of the other orientation
// swings in; the orientation itself changes at once.
void GShip::rot()
{
    const QList<GShipN*> current = pictures();
    if (current.isEmpty())
        return;
    GShipN* outgoing = current.last();
    const bool toVertical = !_vertical;
    addPicture(toVertical);
    GShipN* incoming = _pictures.last();
    incoming->setPosition({incoming->RX(), incoming->RY()});
    incoming->setRotation(toVertical ? 90 : -90);
    incoming->setVisible(false);
    setVertical(toVertical);

    const QEasingCurve easing(QEasingCurve::OutCirc);
    Tweens::to(incoming, incoming, "x", 0.0, TURN_MS, 0, easing);
    Tweens::to(incoming, incoming, "y", 0.0, TURN_MS, 0, easing);
    Tweens::to(incoming, incoming, "rotation", 0.0, TURN_MS, 0, easing);
    Tweens::to(outgoing, outgoing, "x", outgoing->RX(), TURN_MS, 0, easing);
    Tweens::to(outgoing, outgoing, "y", outgoing->RY(), TURN_MS, 0, easing);
    Tweens::to(outgoing, outgoing, "rotation", toVertical ? -90.0 : 90.0, TURN_MS, 0, easing,
               [this] { removeOldestPicture(); });
    QPointer<GShipN> outgoingAlive(outgoing);
    // The swap falls halfway through the 200 ms turn. The outgoing picture is held by a QPointer
    // because it may be deleted before this runs.
    Timer::singleShot(TURN_SWAP_MS, incoming, [incoming, outgoingAlive] {
        incoming->setVisible(true);
        if (outgoingAlive)
            outgoingAlive->setVisible(false);
    });
}

void GShip::setColumnRow(int column, int row)
{
    setObservable(this, _column, column, &GShip::columnChanged);
    setObservable(this, _row, row, &GShip::rowChanged);
}

void GShip::moveTo(double column, double row, double time)
{
    setColumnRow(int(column), int(row));
    // A flight still under way would keep pulling the ship toward its former target.
    Tweens::killTweensOf(this);
    const QPointF target = getXY(column, row);
    if (time <= 0) {
        setPosition(target);
        return;
    }
    Tweens::to(this, this, "x", target.x(), toMs(time));
    Tweens::to(this, this, "y", target.y(), toMs(time));
}

void GShip::moveToDefault(double time)
{
    // Parking places are laid out for lying ships, so an upright one is turned first.
    if (_vertical)
        rot();
    moveTo(_defaultColumn, _defaultRow, time);
}

void GShip::startDrag()
{
    // A timer left from a cancelled drag would otherwise end this new one.
    _stopDragTimer->stop();
    Tweens::killTweensOf(this);
    // Keeps the grabbed spot under the pointer: a ship at (90, 80) pressed at (100, 100) has
    // offset (-10, -20), so a move to (150, 100) puts it at (140, 80). The pointer must be stored
    // before this.
    _grabOffset = position() - _pointer;
    _following = true;
    setDraging(true);
}

void GShip::stopDrag()
{
    _following = false;
    setDraging(false);
}

void GShip::setDraging(bool draging)
{
    // Only a real change passes, so the frame listener is added once per drag.
    if (!setObservable(this, _draging, draging, &GShip::dragingChanged))
        return;
    if (draging)
        EnterFrame::get()->listen(this, [this] { checkDragBounds(); });
    else
        EnterFrame::get()->unlisten(this);
}

bool GShip::takesPointer() const
{
    return _draggable && !SGame::getInstance()->deployFinished();
}

GShips* GShip::fleet() const
{
    return qobject_cast<GShips*>(parentItem());
}

void GShip::pointerPress(const QPointF& point)
{
    if (!takesPointer())
        return;
    _pressPoint = point;
    _hasPressPoint = true;
    _pointer = point;
    if (QQuickItem* parent = parentItem()) {
        const QList<QQuickItem*> siblings = parent->childItems();
        // Raised above its siblings while dragged; updateDepths puts the order right after the
        // drop.
        if (siblings.last() != this)
            stackAfter(siblings.last());
    }
    // The ship's own cells must be free, or it would block its own drop nearby.
    SGame::getInstance()->cells().removeShip(_column, _row, _size, _vertical);
    startDrag();
}

void GShip::pointerMove(const QPointF& point)
{
    _pointer = point;
    if (_following)
        setPosition(point + _grabOffset);
}

void GShip::pointerRelease(const QPointF& point)
{
    _pointer = point;
    // Done before the check below, so a drag still ends when the fleet was deployed meanwhile.
    stopDrag();
    if (!takesPointer())
        return;
    // The turn precedes the drop, so the place is searched for the new orientation.
    if (_hasPressPoint && QLineF(point, _pressPoint).length() < TAP_DISTANCE)
        rot();
    drop();
    if (GShips* ships = fleet()) {
        ships->updateDepths();
        ships->updateOnOffBoard();
    }
}

// The drop cell takes its column from the row before the row is clamped into the board.
void GShip::drop()
{
    if (x() >= DROP_LIMIT_X) {
        moveToDefault();
        return;
    }
    // A corner at (95, 310) gives row 11 and column 1, so the ship is tried at (1, 9), although
    // row 9 would have given column 2.
    const ColumnRow cell = getColumnRow(x(), y());
    if (cell.column > 9) {
        moveToDefault();
        return;
    }
    const int column = std::max(cell.column, 0);
    const int row = std::clamp(cell.row, 0, 9);
    Cells& cells = SGame::getInstance()->cells();
    std::optional<ColumnRow> place = cells.addShipWithShifts(column, row, _size, _vertical);
    // With no place in this orientation the other one is tried, and only then does the ship go to
    // parking.
    if (!place) {
        rot();
        place = cells.addShipWithShifts(column, row, _size, _vertical);
    }
    if (place)
        moveTo(place->column, place->row, DRAG_TIME);
    else
        moveToDefault();
}

void GShip::checkDragBounds()
{
    if (!_draggable || !_draging)
        return;
    const QRectF bounds = dragBounds();
    if (x() >= bounds.left() && x() < bounds.right() && y() >= bounds.top() && y() < bounds.bottom())
        return;
    cancelDrag();
}

void GShip::cancelDrag()
{
    // The pointer loses the ship at once, but draging stays true until the timer fires, about when
    // the flight ends.
    _following = false;
    setDraging(true);
    _stopDragTimer->start(toMs(DRAG_TIME));
    moveToDefault(DRAG_TIME);
}

QPointF GShip::parentPoint(const QMouseEvent* event) const
{
    // The parent's coordinates are used because the ship's own move along with it during a drag.
    return parentItem() ? parentItem()->mapFromScene(event->scenePosition()) : event->scenePosition();
}

void GShip::mousePressEvent(QMouseEvent* event)
{
    if (!takesPointer()) {
        event->ignore();
        return;
    }
    event->accept();
    guarded("GShip.press", [&] { pointerPress(parentPoint(event)); });
}

void GShip::mouseMoveEvent(QMouseEvent* event)
{
    guarded("GShip.move", [&] { pointerMove(parentPoint(event)); });
}

void GShip::mouseReleaseEvent(QMouseEvent* event)
{
    guarded("GShip.release", [&] { pointerRelease(parentPoint(event)); });
}

// A drag whose pointer is taken away (a cancelled touch) drops the ship where it is.
void GShip::mouseUngrabEvent()
{
    // An ordinary release has already cleared _following, so the ungrab after it does not drop the
    // ship twice.
    if (_following)
        guarded("GShip.ungrab", [this] { pointerRelease(_pointer); });
}
