/*
 * Runs the opponent's board as two flows that meet in SGame's opponent cells. Pointer events store
 * a point, each frame aims the cannon and crosshair from it, and a release on an empty cell
 * remembers that cell and starts the cannon. The server's answers arrive through socket listeners,
 * which draw the hit or miss on the remembered cell, mark cells that can hold no ship and add the
 * ships listed. A new or restored game first drops the pending shot and the drawn markers. Empty
 * model cells are the targets, so a mark written there also narrows where the player may shoot.
 */
#include "GOpponentShips.h"

#include "BoardLayer.h"
#include "Cells.h"
#include "GCannon.h"
#include "GCusror.h"
#include "GShip.h"
#include "GShips.h"
#include "GShot.h"
#include "GShotHit.h"
#include "MarkerPool.h"
#include "ShipTriple.h"
#include "game/SGame.h"
#include "global/Observable.h"
#include "global/SGlobal.h"
#include "logs/Guard.h"
#include "platform/EnterFrame.h"
#include "platform/Random.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/MovieClip.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"
#include "sounds/SSounds.h"
#include "sounds/SSoundsGame.h"
#include "TidewardenProfile.h"

#include <QMouseEvent>
#include <cmath>

namespace {
// A reference into the shared game model, so what markCell() and reset() write here is seen by its
// other users.
Cells& opponentCells()
{
    return SGame::getInstance()->opponentCells();
}
}

bool GOpponentShips::isOnCellsArea(const QPointF& point)
{
    if (point.y() < 0 || point.y() >= BOARD_HEIGHT)
        return false;
    // The board is slanted: its left edge shifts by SHIFT for each DY of height. At y = 2.5 * DY
    // the row starts at 2.5 * SHIFT, and the right edge moves with it. The right and bottom edges
    // themselves are outside.
    const double rowLeft = point.y() / GShip::DY * GShip::SHIFT;
    return point.x() >= rowLeft && point.x() < rowLeft + Cells::SIDE * GShip::DX;
}

// Crosses and highlights are both placed with this, so equal cells give equal points;
// addTargetCell() relies on that to find a highlight already there.
QPointF GOpponentShips::boardPoint(const ColumnRow& cell)
{
    const QPointF corner = GShip::getXY(cell.column, cell.row);
    return {std::trunc(corner.x()), std::trunc(corner.y())};
}

GOpponentShips::GOpponentShips(QQuickItem* parent)
    : QQuickItem(parent),
      _touchDevice(TidewardenProfile::getInstance()->isMobile()),
      _gShips(new QQuickItem()),
      _gTargetCells(new QQuickItem()),
      _gCursor(new GCusror()),
      _markerPool(new MarkerPool(this))
{
    // Qt Quick paints later siblings over earlier ones, so the order of creation is the order of
    // the layers: the cells area at the bottom, the crosshair on top.
    _mcCellsArea = ArtLibrary::getInstance()->create(QStringLiteral("MCCellsArea"), this);
    if (_mcCellsArea) {
        _mcCellsArea->setObjectName(QStringLiteral("mcCellsArea"));
        setImplicitSize(_mcCellsArea->implicitWidth(), _mcCellsArea->implicitHeight());
    }
    _gShips->setObjectName(QStringLiteral("gShips"));
    BoardLayer::adopt(this, _gShips);
    _mcCrossAndMask = ArtLibrary::getInstance()->create(QStringLiteral("MCCrossAndMask"), this);
    if (_mcCrossAndMask) {
        _mcCrossAndMask->setObjectName(QStringLiteral("mcCrossAndMask"));
        _mcCrossAndMask->setVisible(false);
    }
    _gTargetCells->setObjectName(QStringLiteral("gTargetCells"));
    BoardLayer::adopt(this, _gTargetCells);
    _gCursor->setObjectName(QStringLiteral("gCursor"));
    _gCursor->setVisible(false);
    BoardLayer::adopt(this, _gCursor);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    // Also clears the opponent cells of the shared model, so building a board wipes what they
    // held.
    reset();
}

GOpponentShips::~GOpponentShips()
{
    // The frame callback captures this and must not outlive the board.
    EnterFrame::get()->unlisten(this);
}

void GOpponentShips::setGCannon(GCannon* cannon)
{
    if (_gCannon == cannon)
        return;
    _gCannon = cannon;
    emit gCannonChanged();
}

void GOpponentShips::setOwnShips(GShips* ships)
{
    if (_ownShips == ships)
        return;
    _ownShips = ships;
    emit ownShipsChanged();
}

void GOpponentShips::setTouchDevice(bool touch)
{
    setObservable(this, _touchDevice, touch, &GOpponentShips::touchDeviceChanged);
}

QQuickItem* GOpponentShips::mcCross() const
{
    return _mcCrossAndMask ? _mcCrossAndMask->getChildByName(QStringLiteral("mcCross")) : nullptr;
}

QList<GShot*> GOpponentShips::shots() const
{
    return BoardLayer::childrenOf<GShot>(_gShips);
}

QList<GShotHit*> GOpponentShips::shotHits() const
{
    return BoardLayer::childrenOf<GShotHit>(_gShips);
}

QList<GShip*> GOpponentShips::ships() const
{
    return BoardLayer::childrenOf<GShip>(_gShips);
}

void GOpponentShips::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // The window is null when the item leaves its scene, and then there is nothing to register.
    if (change == ItemSceneChange && value.window)
        registerListeners();
    if (change == ItemSceneChange || change == ItemVisibleHasChanged)
        updateFrameListening();
}

// Aims only while it can be seen.
void GOpponentShips::updateFrameListening()
{
    if (window() && isVisible())
        EnterFrame::get()->listen(this, [this] { aim(); });
    else
        EnterFrame::get()->unlisten(this);
}

// Once, when first shown; never removed, as the board lives as long as the game screen.
void GOpponentShips::registerListeners()
{
    if (_listening)
        return;
    _listening = true;
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    socket->addListener(ServerMethods::auth, this, [this](const SocketEvent& event) { restore(event); });
    socket->addListener(ServerMethods::startGame, this, [this](const SocketEvent&) { reset(); });
    socket->addListener(ServerMethods::fire, this, [this](const SocketEvent& event) { onFire(event); });
    // A shot of the opponent's starts the staggered replays of this board afresh.
    socket->addListener(ServerMethods::opponentFire, this, [this](const SocketEvent&) { _replayDelay = 0; });
    socket->addListener(ServerMethods::showShips, this, [this](const SocketEvent& event) { onShowShips(event); });
    // The game is over: a shot still on its way is not sent into it.
    socket->addListener(ServerMethods::gameResult, this, [this](const SocketEvent&) {
        if (_gCannon)
            _gCannon->cancelShot();
    });
    // Nor into the next connection, where it would reach the server before the sign-in's restore
    // is read, and the board would never draw its answer.
    connect(socket, &SSocketHTTP::closed, this, [this] {
        if (_gCannon)
            _gCannon->cancelShot();
    });
}

// Model and markers are cleared together, since a cell left filled without a marker would refuse
// shots for no visible reason. The pending shot goes first, so that it is not sent into the new
// game.
void GOpponentShips::reset()
{
    if (_gCannon)
        _gCannon->cancelShot();
    opponentCells().clearShips();
    BoardLayer::removeChildren(_gShips);
}

void GOpponentShips::updateDepths()
{
    BoardLayer::updateDepths(_gShips);
}

// Leaves the depth order to the caller, so that an answer with several ships is sorted once, after
// the last one.
GShip* GOpponentShips::addShip(int column, int row, int size, bool vertical, bool down)
{
    auto* ship = new GShip();
    ship->setSizeVertical(size, vertical, down);
    BoardLayer::adopt(_gShips, ship);
    ship->moveTo(column, row, 0);
    return ship;
}

// Flips y from down the board to height above its bottom, as GCannon::setPoint() expects. A cell
// drawn at y = 59 gives 295 - 59 = 236, to which the cannon adds its own depth of 50.
QPointF GOpponentShips::aimPoint(const ColumnRow& cell) const
{
    const QPointF point = boardPoint(cell);
    return {point.x() + x() + GShip::DX, BOARD_HEIGHT - point.y()};
}

// Only stores the point. The work is left to aim(), so many moves within one frame cost a single
// aiming.
void GOpponentShips::pointerMove(const QPointF& point)
{
    _pointer = point;
    _hasPointer = true;
}

void GOpponentShips::pointerLeave()
{
    _hasPointer = false;
}

bool GOpponentShips::isAiming() const
{
    SGame* game = SGame::getInstance();
    return SGlobal::getInstance()->state() == SGlobal::GAME && game->deployFinished()
        && game->turnPosition() == game->thisUserInfoPosition();
}

// On a touch device the crosshair rests at the board's centre during the player's turn until a
// valid cell is pointed at. A successful aimAt() returns early; otherwise the code falls through
// to hideAim().
void GOpponentShips::aim()
{
    if (_touchDevice && _ownShips && _ownShips->isPlayingAnimation()) {
        if (_mcCrossAndMask)
            _mcCrossAndMask->setVisible(false);
        _gCursor->setVisible(false);
        return;
    }
    if (_mcCellsArea && _gCannon) {
        if (isAiming()) {
            if (_touchDevice) {
                _gCursor->setPosition({width() / 2, height() / 2});
                _gCursor->setVisible(true);
            }
            if (_hasPointer && aimAt(_pointer))
                return;
        } else {
            _gCursor->setVisible(false);
        }
    }
    hideAim();
}

// Aims at the cell under the point when it is a target; whether it did.
bool GOpponentShips::aimAt(const QPointF& point)
{
    if (!isOnCellsArea(point))
        return false;
    const ColumnRow cell = GShip::getColumnRowFromCenter(point.x(), point.y());
    if (!Cells::isValidCell(cell.column, cell.row))
        return false;
    // Moved before the target test, so under touch the crosshair follows the pointer over cells
    // already shot at too, though the cannon does not turn to them.
    if (_touchDevice)
        _gCursor->setPosition(point);
    if (opponentCells().getCell(cell.column, cell.row) != Cells::CELL_EMPTY)
        return false;
    _gCannon->setPoint(aimPoint(cell));
    if (_touchDevice) {
        if (_mcCrossAndMask) {
            _mcCrossAndMask->setVisible(true);
            if (QQuickItem* cross = mcCross()) {
                cross->setPosition(boardPoint(cell));
                // This runs each frame, so play() is asked only of a clip that stands still.
                if (auto* pulse = qobject_cast<MovieClip*>(cross); pulse && !pulse->isPlaying())
                    pulse->play();
            }
        }
    } else {
        // The crosshair stands in for the system pointer; hideAim() and pointerRelease() bring
        // that pointer back.
        setCursor(Qt::BlankCursor);
        _gCursor->setPosition(point);
        _gCursor->setVisible(true);
        addTargetCell(cell);
    }
    return true;
}

void GOpponentShips::hideAim()
{
    if (_mcCrossAndMask) {
        _mcCrossAndMask->setVisible(false);
        // A hidden cross must not keep the frame clock running.
        if (auto* pulse = qobject_cast<MovieClip*>(mcCross()))
            pulse->stop();
    }
    // Under touch the crosshair is left as aim() has just set it. With a mouse the highlights are
    // left to fade by themselves.
    if (_touchDevice) {
        removeTargetCells();
        return;
    }
    _gCursor->setVisible(false);
    unsetCursor();
}

// A highlight that fades as the pointer moves on, leaving a short trail.
void GOpponentShips::addTargetCell(const ColumnRow& cell)
{
    const QPointF point = boardPoint(cell);
    // Called each frame while the pointer rests, so a highlight still fading on the cell keeps a
    // second from piling up on it.
    for (QQuickItem* highlight : _gTargetCells->childItems()) {
        if (highlight->position() == point)
            return;
    }
    MovieClip* highlight = ArtLibrary::getInstance()->create(QStringLiteral("MCTargetCell"), _gTargetCells);
    if (!highlight)
        return;
    highlight->setPosition(point);
    BoardLayer::fadeOut(highlight, TARGET_FADE_MS, [highlight] { BoardLayer::remove(highlight); });
}

void GOpponentShips::removeTargetCells()
{
    // childItems() returns a list of its own, so removing highlights does not disturb the loop.
    const QList<QQuickItem*> highlights = _gTargetCells->childItems();
    for (QQuickItem* highlight : highlights)
        BoardLayer::remove(highlight);
}

// The global state, the deploy flag and the cells area are not asked here: holding the turn is
// enough. A release off the drawn cells fires at nothing.
void GOpponentShips::pointerRelease(const QPointF& point)
{
    // The point stays stored after the release, so the next frames still aim from it; only a hover
    // leave clears it.
    pointerMove(point);
    SGame* game = SGame::getInstance();
    if (!_gCannon || game->turnPosition() != game->thisUserInfoPosition() || !isOnCellsArea(point))
        return;
    const ColumnRow cell = GShip::getColumnRowFromCenter(point.x(), point.y());
    if (!Cells::isValidCell(cell.column, cell.row) || opponentCells().getCell(cell.column, cell.row) != Cells::CELL_EMPTY)
        return;
    unsetCursor();
    _gCursor->setVisible(false);
    // onFire() reads no cell from the answer and draws its marker here, so this must not change
    // while a shot is on its way.
    _columnRow = cell;
    const int index = Cells::getCellIndex(cell.column, cell.row);
    game->setFireIndex(index);
    _gCannon->setPoint(aimPoint(cell));
    // Sends nothing at once: the cannon waits for the ball. Index 37 is in row 3, so the request
    // goes out after (9 - 3) * 1000 / 9, about 667 ms.
    _gCannon->fire(index);
}

void GOpponentShips::onFire(const SocketEvent& event)
{
    // An error, a missing result and a result that is no number all become 0, which draws nothing.
    const int result = event.hasError() || !event.hasResult ? 0 : event.result.toInt();
    if (result == 0)
        return;
    // Each answer starts its own marking. A showShips event that follows carries on with both
    // values, so it skips corners marked here and queues its splashes after them.
    _replayDelay = 0;
    dMissShots.clear();
    // A cell shows one marker of each kind: an answer repeated for it adds none.
    if (result == Cells::CELL_MISS) {
        SSounds::getInstance()->play(SSoundsGame::miss);
        if (!BoardLayer::markerAt<GShot>(_gShips, _columnRow))
            addShot(_columnRow, false, false);
    } else {
        SSounds::getInstance()->play(SSoundsGame::hit);
        if (!BoardLayer::markerAt<GShotHit>(_gShips, _columnRow))
            addShotHit(_columnRow, false);
        // Ships are straight and do not touch, so no cell diagonal to a hit can hold one.
        markDiagonals(_columnRow, true);
    }
    updateDepths();
}

void GOpponentShips::onShowShips(const SocketEvent& event)
{
    bool anySunk = false;
    // The limit is the number of fleet places not yet drawn, counting both sunk and intact ships.
    const QList<ShipTriple> listed = BoardLayer::listedShips(event.params, QStringLiteral("GOpponentShips.showShips"),
                                                             ShipTriple::FLEET_SIZE - ships().size());
    for (const ShipTriple& ship : listed) {
        // The model decides which picture is shown: a ship with all its decks hit is drawn sunk
        // and ringed with misses, another is drawn intact and marks nothing.
        if (opponentCells().isShipDown(ship.column, ship.row, ship.size, ship.vertical)) {
            anySunk = true;
            sink(ship);
            // Under touch the ring appears without the staggered splashes.
            markAround(ship, !_touchDevice);
        } else {
            addShip(ship.column, ship.row, ship.size, ship.vertical, false);
        }
    }
    SSounds::getInstance()->play(SSoundsGame::down);
    if (anySunk && Random::get()->unit() > 0.5)
        SSounds::getInstance()->play(SSoundsGame::happy);
    updateDepths();
}

void GOpponentShips::restore(const SocketEvent& event)
{
    // A sign-in answer without a game leaves the board as it is.
    if (event.hasError() || !event.result.isObject())
        return;
    const QJsonValue game = event.resultObject().value(QStringLiteral("game"));
    if (!game.isObject())
        return;
    if (_gCannon)
        _gCannon->cancelShot();
    dMissShots.clear();
    BoardLayer::removeChildren(_gShips);
    const QJsonObject side =
        game.toObject().value(QStringLiteral("state")).toObject().value(QStringLiteral("opponentSide")).toObject();
    // The game model has logged a side it could not take.
    const std::optional<Cells::Codes> field = SGame::readField(side.value(QStringLiteral("field")));
    // Without a readable field the board stays empty, and the ships are not drawn either.
    if (!field)
        return;
    for (int index = 0; index < Cells::COUNT; ++index) {
        const ColumnRow cell = Cells::getColumnRowByIndex(index);
        // The diagonals of an earlier hit may have put a marker here already. A hit at column 4,
        // row 4 marks column 5, row 5, which the loop reaches later and must not mark twice.
        if ((*field)[size_t(index)] == Cells::CELL_MISS && !BoardLayer::markerAt<GShot>(_gShips, cell)) {
            addShot(cell, true, false);
        } else if ((*field)[size_t(index)] == Cells::CELL_HIT) {
            addShotHit(cell, true);
            markDiagonals(cell, false);
        }
    }
    const QList<ShipTriple> listed =
        BoardLayer::listedShips(side.value(QStringLiteral("ships")), QStringLiteral("GOpponentShips.restore"));
    for (const ShipTriple& ship : listed) {
        markAround(ship, false);
        sink(ship);
    }
    updateDepths();
}

// A cell that can no longer hold a ship, marked at most once per answer. Quick marks replay their
// splash one after another.
void GOpponentShips::markCell(const ColumnRow& cell, bool quick)
{
    const int index = Cells::getCellIndex(cell.column, cell.row);
    if (!Cells::isValidCell(cell.column, cell.row) || dMissShots.contains(index))
        return;
    // Noted before the code is looked at, so a corner shared by two decks is handled once, even
    // when it turns out to be taken.
    dMissShots.insert(index);
    const int code = opponentCells().getCell(cell.column, cell.row);
    // A miss passes too: the model may know it before the board has drawn it, as in a restore.
    // Other codes are left untouched.
    if (code != Cells::CELL_EMPTY && code != Cells::CELL_MISS)
        return;
    opponentCells().setCell(Cells::CELL_MISS, cell.column, cell.row);
    GShot* marker = BoardLayer::markerAt<GShot>(_gShips, cell);
    // Marks that are not quick are made as restored ones.
    if (!marker)
        marker = addShot(cell, !quick, quick);
    if (!quick)
        return;
    marker->setQuick(true);
    // With the delay at 0, the first mark plays at once, the second after one ANIMATION_TIME and
    // the third after two. A marker that was already there replays its splash as well.
    marker->delayedPlay(_replayDelay);
    _replayDelay += GShot::ANIMATION_TIME;
}

void GOpponentShips::markDiagonals(const ColumnRow& cell, bool quick)
{
    for (const ColumnRow& corner : ShipTriple::diagonals(cell))
        markCell(corner, quick);
}

void GOpponentShips::markAround(const ShipTriple& ship, bool quick)
{
    for (const ColumnRow& cell : ship.neighbours())
        markCell(cell, quick);
}

// The hit markers of the ship fade away (they stay, unseen) under its sunk picture.
void GOpponentShips::sink(const ShipTriple& ship)
{
    for (const ColumnRow& deck : ship.decks()) {
        // No finishing callback is given, so the faded marker stays a child of _gShips.
        if (GShotHit* marker = BoardLayer::markerAt<GShotHit>(_gShips, deck))
            BoardLayer::fadeOut(marker, SUNK_FADE_MS);
    }
    addShip(ship.column, ship.row, ship.size, ship.vertical, true);
}

GShot* GOpponentShips::addShot(const ColumnRow& cell, bool restore, bool quick)
{
    GShot* shot = _markerPool->takeShot();
    shot->setRestore(restore);
    shot->setQuick(quick);
    // Flags and cell are set before the marker joins the scene, so it enters there with its state
    // complete.
    shot->setColumnRow(cell);
    BoardLayer::adopt(_gShips, shot);
    return shot;
}

GShotHit* GOpponentShips::addShotHit(const ColumnRow& cell, bool restore)
{
    GShotHit* shot = _markerPool->takeShotHit();
    shot->setRestore(restore);
    shot->setColumnRow(cell);
    BoardLayer::adopt(_gShips, shot);
    return shot;
}

void GOpponentShips::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press makes this item the mouse grabber, so the moves and the release that
    // follow come here.
    event->accept();
    pointerMove(event->position());
}

void GOpponentShips::mouseMoveEvent(QMouseEvent* event)
{
    pointerMove(event->position());
}

void GOpponentShips::mouseReleaseEvent(QMouseEvent* event)
{
    guarded("GOpponentShips.release", [&] { pointerRelease(event->position()); });
}

void GOpponentShips::hoverMoveEvent(QHoverEvent* event)
{
    pointerMove(event->position());
}

// With no pointer the next aim() ends in hideAim(), which takes the cross away and, with a mouse,
// the crosshair.
void GOpponentShips::hoverLeaveEvent(QHoverEvent*)
{
    pointerLeave();
}
