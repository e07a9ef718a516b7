/*
 * Runs the player's own board: it parks the ten ships, places and deploys them, and then draws the
 * opponent's shots on them. The cell grid of SGame holds what each cell contains, while ships and
 * markers are child items, so the methods here change both sides together. A shot reported by the
 * server waits in a list with its own timer before drawShot shows it, and that list has to be
 * emptied whenever the board is rebuilt. A restored game takes its markers from the grid and its
 * ships from the server's answer.
 */
#include "GShips.h"

#include "BoardLayer.h"
#include "Cells.h"
#include "GShip.h"
#include "GShot.h"
#include "GShotHit.h"
#include "MarkerPool.h"
#include "ShipTriple.h"
#include "game/SGame.h"
#include "global/Observable.h"
#include "logs/Guard.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"
#include "sounds/SSounds.h"
#include "sounds/SSoundsGame.h"
#include "sockets/Requests.h"

#include <algorithm>

namespace {
// Seconds, as GShip::moveTo takes them, unlike the milliseconds of FADE_MS.
constexpr double PARK_TIME = 0.3;
constexpr int FADE_MS = 3000;

Cells& ownCells()
{
    return SGame::getInstance()->cells();
}

bool isWater(int code)
{
    // A recorded miss counts as water as well, so a repeated shot there is still treated as a
    // miss.
    return code == Cells::CELL_EMPTY || code == Cells::CELL_MISS;
}

// The far end is excluded: an upright ship of size 3 at row 2 covers rows 2, 3 and 4.
bool covers(const GShip* ship, const ColumnRow& cell)
{
    if (ship->vertical())
        return ship->column() == cell.column && cell.row >= ship->row() && cell.row < ship->row() + ship->size();
    return ship->row() == cell.row && cell.column >= ship->column() && cell.column < ship->column() + ship->size();
}
}

const QList<GShips::Parking>& GShips::parking()
{
    // Size, column and row of each ship: one of four decks, two of three, three of two and four of
    // one. Columns start at 11, past the board's last column 9, and that is how isOnBoard tells a
    // parked ship from a placed one.
    static const QList<Parking> table{{3, 11, 1}, {2, 17, 1}, {3, 11, 3}, {1, 18, 3}, {1, 11, 5},
                                      {4, 13, 5}, {2, 11, 7}, {2, 15, 7}, {1, 18, 5}, {1, 18, 7}};
    return table;
}

GShips::GShips(QQuickItem* parent) : QQuickItem(parent), _markerPool(new MarkerPool(this))
{
    park();
}

void GShips::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // The window is null when the item leaves a scene, and then there is nothing to register.
    if (change == ItemSceneChange && value.window)
        registerListeners();
}

// Once, when first shown; never removed, as the widget lives as long as the game screen.
void GShips::registerListeners()
{
    // The item can enter a scene more than once; a second set of listeners would draw each shot
    // twice.
    if (_listening)
        return;
    _listening = true;
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    socket->addListener(ServerMethods::auth, this, [this](const SocketEvent& event) { restore(event); });
    socket->addListener(ServerMethods::startGame, this, [this](const SocketEvent& event) {
        if (!event.hasError())
            park();
    });
    socket->addListener(ServerMethods::deployShips, this, [this](const SocketEvent& event) {
        if (event.hasError())
            return;
        // Both flags go down once the server has accepted the fleet, whatever the ships' positions
        // say.
        setIsOnBoard(false);
        setIsOutside(false);
    });
    socket->addListener(ServerMethods::opponentFire, this, [this](const SocketEvent& event) { onOpponentFire(event); });
    // The game is over: what is still on its way lands now, so that nothing lands on the next game.
    socket->addListener(ServerMethods::gameResult, this, [this](const SocketEvent&) { drawPendingShotsNow(); });
}

QList<GShip*> GShips::ships() const
{
    return BoardLayer::childrenOf<GShip>(this);
}

QList<GShot*> GShips::shots() const
{
    return BoardLayer::childrenOf<GShot>(this);
}

QList<GShotHit*> GShips::shotHits() const
{
    return BoardLayer::childrenOf<GShotHit>(this);
}

void GShips::park()
{
    // Pending shots go first, or a timer from the previous game would draw on the new fleet. The
    // grid is cleared along with the items so that no removed ship still occupies cells.
    cancelPendingShots();
    ownCells().clearShips();
    BoardLayer::removeChildren(this);
    for (const Parking& place : parking())
        addDefault(place.column, place.row, place.size, false);
    setIsOnBoard(false);
    setIsOutside(true);
}


GShip* GShips::addDefault(int column, int row, int size, bool vertical)
{
    auto* ship = new GShip();
    ship->setSizeVertical(size, vertical, false);
    ship->setDefaultColumnRow(column, row);
    ship->setDraggable(true);
    BoardLayer::adopt(this, ship);
    // Parked while nobody sees the board (a game screen not yet shown), a ship stands at its place
    // at once, so that the screen does not open on the fleet still flying there.
    ship->moveTo(column, row, isVisible() ? PARK_TIME : 0);
    return ship;
}

// For ships that are no longer the player's to move: draggable keeps its default of false and no
// parking place is set. The ship stands on its cell at once, without a flight.
GShip* GShips::addShip(int column, int row, int size, bool vertical, bool down)
{
    auto* ship = new GShip();
    ship->setSizeVertical(size, vertical, down);
    BoardLayer::adopt(this, ship);
    ship->moveTo(column, row, 0);
    return ship;
}

bool GShips::isPlayingAnimation() const
{
    const QList<GShot*> markers = shots();
    // Looks at the GShot markers only; hit markers do not count.
    return std::any_of(markers.begin(), markers.end(), [](const GShot* shot) { return shot->isPlayingAnimation(); });
}

int GShips::pendingShots() const
{
    return int(_pendingShots.size());
}

void GShips::updateOnOffBoard()
{
    // Both flags can be true together, while some ships are placed and others still parked.
    setIsOnBoard(hasShipOnBoard());
    setIsOutside(hasParkedShip());
}

void GShips::updateDepths()
{
    BoardLayer::updateDepths(this);
}

bool GShips::hasShipOnBoard() const
{
    const QList<GShip*> fleet = ships();
    return std::any_of(fleet.begin(), fleet.end(), [](const GShip* ship) { return ship->isOnBoard(); });
}

bool GShips::hasParkedShip() const
{
    const QList<GShip*> fleet = ships();
    return std::any_of(fleet.begin(), fleet.end(), [](const GShip* ship) { return !ship->isOnBoard(); });
}

void GShips::setRandom()
{
    // Ships already placed stay where they are. Each successful addOne leaves one parked ship
    // fewer, and a failed one ends the loop, so it terminates.
    while (hasParkedShip() && addOne()) {
    }
    updateOnOffBoard();
}

// Places the first parked ship. After 100 random tries it scans the whole board, first lying and
// then upright, so false means that no ship is parked or that this one fits nowhere.
bool GShips::addOne()
{
    const QList<GShip*> fleet = ships();
    const auto parked = std::find_if(fleet.begin(), fleet.end(), [](const GShip* ship) { return !ship->isOnBoard(); });
    if (parked == fleet.end())
        return false;
    GShip* ship = *parked;
    const Cells& cells = ownCells();
    const auto fits = [&](int column, int row, bool vertical) {
        // The position is checked against the board's edges before its cells are asked whether
        // they are free.
        return cells.isValidCells(column, row, ship->size(), vertical) && cells.isFreeCells(column, row, ship->size(), vertical);
    };
    bool placed = false;
    for (int attempt = 0; attempt < 100 && !placed; ++attempt) {
        const int column = int(Random::get()->unit() * 10);
        const int row = int(Random::get()->unit() * 10);
        const bool vertical = Random::get()->unit() > 0.5;
        if (fits(column, row, vertical)) {
            placeAt(ship, column, row, vertical);
            placed = true;
        }
    }
    // After a successful random try placed is already true, and the inner loops do not run.
    for (const bool vertical : {false, true}) {
        for (int column = 0; column < Cells::SIDE && !placed; ++column) {
            for (int row = 0; row < Cells::SIDE && !placed; ++row) {
                if (fits(column, row, vertical)) {
                    placeAt(ship, column, row, vertical);
                    placed = true;
                }
            }
        }
    }
    setIsOutside(hasParkedShip());
    return placed;
}

void GShips::placeAt(GShip* ship, int column, int row, bool vertical)
{
    ownCells().addShip(column, row, ship->size(), vertical);
    // rot flips the orientation, so it is called only when the ship stands the other way.
    if (ship->vertical() != vertical)
        ship->rot();
    ship->moveTo(column, row, PARK_TIME);
    setIsOnBoard(true);
}

// A fleet that has been sent is not sent again.
void GShips::deploy()
{
    SGame* game = SGame::getInstance();
    if (game->deployFinished())
        return;
    // Also true for a fleet with no ships at all, which the same test below then stops from being
    // sent.
    if (!hasShipOnBoard() || hasParkedShip())
        setRandom();
    // Ships placed by hand can leave no room for the rest; then nothing is sent and the player can
    // go on placing.
    if (!hasShipOnBoard() || hasParkedShip())
        return;
    Cells& cells = ownCells();
    // The grid is rebuilt from the ship items, so it and the list sent to the server describe the
    // same fleet.
    cells.clearShips();
    QList<ShipTriple> fleet;
    for (const GShip* ship : ships()) {
        cells.addShip(ship->column(), ship->row(), ship->size(), ship->vertical());
        fleet.append({ship->size(), ship->column(), ship->row(), ship->vertical()});
    }
    // From here on GShip refuses the pointer, so the fleet cannot change after it is sent.
    game->setDeployFinished(true);
    Requests::deployShips(fleet);
}

void GShips::stopDragShips()
{
    for (GShip* ship : ships()) {
        // The press already took a dragged ship out of the grid, so it only has to fly home.
        if (ship->draggable() && ship->draging()) {
            ship->stopDrag();
            ship->moveToDefault(PARK_TIME);
        }
    }
    updateOnOffBoard();
}

void GShips::removeOne()
{
    for (GShip* ship : ships()) {
        if (!ship->isOnBoard())
            continue;
        // Must come before moveToDefault, which overwrites the column, row and orientation that
        // name the cells to free.
        ownCells().removeShip(ship->column(), ship->row(), ship->size(), ship->vertical());
        ship->moveToDefault(PARK_TIME);
        break;
    }
    setIsOutside(true);
    setIsOnBoard(hasShipOnBoard());
}

void GShips::reset()
{
    cancelPendingShots();
    // The grid is emptied as a whole, so the ships need no removal one by one.
    ownCells().clearShips();
    for (GShip* ship : ships()) {
        ship->stopDrag();
        ship->moveToDefault(PARK_TIME);
    }
    setIsOnBoard(false);
    setIsOutside(true);
}

void GShips::onOpponentFire(const SocketEvent& event)
{
    // The game model has logged and skipped a shot off the board.
    const std::optional<int> index = SGame::shotIndex(event.params);
    if (!index)
        return;
    const ColumnRow cell = Cells::getColumnRowByIndex(*index);
    // The whistle starts at once and is chosen from the cell as it stands now; the marker follows
    // when the timer fires.
    SSounds::getInstance()->play(isWater(ownCells().getCell(cell.column, cell.row)) ? SSoundsGame::whistleMiss
                                                                                   : SSoundsGame::whistleHit);
    auto* timer = new Timer(this);
    timer->setSingleShot(true);
    connect(timer, &Timer::timeout, this, [this, timer, index = *index] {
        // The entry goes before the drawing, so pendingShots no longer counts this shot and
        // drawPendingShotsNow cannot draw it again.
        _pendingShots.removeIf([timer](const PendingShot& shot) { return shot.timer == timer; });
        // Deleted later because the timer is still emitting the signal that runs this code.
        timer->deleteLater();
        guarded("GShips.drawShot", [&] { drawShot(index); });
    });
    timer->start(SHOT_DRAW_MS);
    _pendingShots.append({timer, *index});
}

void GShips::drawPendingShotsNow()
{
    // The copy is needed because cancelPendingShots clears the list. Stopping the timers before
    // drawing keeps a shot from landing twice.
    const QList<PendingShot> pending = _pendingShots;
    cancelPendingShots();
    for (const PendingShot& shot : pending)
        guarded("GShips.drawShot", [&] { drawShot(shot.index); });
}

void GShips::cancelPendingShots()
{
    for (const PendingShot& shot : std::as_const(_pendingShots)) {
        if (shot.timer) {
            // Stopped as well as deleted, since deleteLater alone would leave it running until the
            // event loop gets to it.
            shot.timer->stop();
            shot.timer->deleteLater();
        }
    }
    _pendingShots.clear();
}

// A shot at a cell that already shows its result (a repeat) replays a splash, or adds nothing to
// a hit or a sunk ship.
void GShips::drawShot(int index)
{
    const ColumnRow cell = Cells::getColumnRowByIndex(index);
    Cells& cells = ownCells();
    // Four cases follow: water with a marker replays it, water without one gets a marker, a fresh
    // hit gets a hit marker, and a known hit changes nothing. The sunk ship is checked as well as
    // the marker because sinking removes the hit markers, so a repeated shot there would otherwise
    // look fresh.
    if (isWater(cells.getCell(cell.column, cell.row))) {
        if (GShot* standing = BoardLayer::markerAt<GShot>(this, cell))
            standing->play();
        else
            addShot(cell, false);
    } else if (!BoardLayer::markerAt<GShotHit>(this, cell) && !shipCovering(cell, true)) {
        addShotHit(cell, false);
        GShip* ship = shipCovering(cell, false);
        // The last deck hit sinks the ship and marks all cells around it. Before that only the
        // diagonals are certain to be water, as the ship may continue to any side.
        if (ship && cells.isShipDown(ship->column(), ship->row(), ship->size(), ship->vertical())) {
            sink(ship);
            SSounds::getInstance()->play(SSoundsGame::down);
            if (Random::get()->unit() > 0.7)
                SSounds::getInstance()->play(Random::get()->unit() > 0.5 ? SSoundsGame::sad1 : SSoundsGame::sad2);
        } else if (ship) {
            markDiagonals(cell);
        }
    }
    updateDepths();
}

// The down argument selects whether sunk or intact ships are searched; null means that none of
// that kind covers the cell.
GShip* GShips::shipCovering(const ColumnRow& cell, bool down) const
{
    for (GShip* ship : ships()) {
        if (ship->down() == down && covers(ship, cell))
            return ship;
    }
    return nullptr;
}

void GShips::sink(GShip* ship)
{
    // Copied first, because the intact ship is removed before its replacement is built from these
    // values.
    const ShipTriple triple{ship->size(), ship->column(), ship->row(), ship->vertical()};
    BoardLayer::remove(ship);
    for (const ColumnRow& deck : triple.decks()) {
        if (GShotHit* marker = BoardLayer::markerAt<GShotHit>(this, deck))
            fadeShotHit(marker);
    }
    // The sunk ship is a new item on the same cell, and it stands there while the hit markers
    // above its decks are still fading.
    addShip(triple.column, triple.row, triple.size, triple.vertical, true);
    markAround(triple.column, triple.row, triple.size, triple.vertical);
}

void GShips::fadeShotHit(GShotHit* marker)
{
    BoardLayer::fadeOut(marker, FADE_MS, [marker] {
        marker->stopAnimation();
        BoardLayer::remove(marker);
    });
}

// Takes the hit markers off at once, for a restored board, where sink fades them out instead.
void GShips::removeShotHitsOn(int column, int row, int size, bool vertical)
{
    for (const ColumnRow& deck : ShipTriple{size, column, row, vertical}.decks()) {
        if (GShotHit* marker = BoardLayer::markerAt<GShotHit>(this, deck))
            BoardLayer::remove(marker);
    }
}

void GShips::markAround(int column, int row, int size, bool vertical)
{
    // Neighbours of a ship at the edge can lie off the board; markCell skips those.
    for (const ColumnRow& cell : ShipTriple{size, column, row, vertical}.neighbours())
        markCell(cell.column, cell.row);
}

void GShips::markDiagonals(const ColumnRow& cell)
{
    // Ships are straight and never touch, so a hit at (4, 4) rules out (3, 3), (5, 3), (3, 5) and
    // (5, 5).
    for (const ColumnRow& corner : ShipTriple::diagonals(cell))
        markCell(corner.column, corner.row);
}

// A cell that can no longer hold a ship, as ships never touch.
void GShips::markCell(int column, int row)
{
    // The bounds test comes first so that the grid is not read outside the board. Cells holding a
    // ship or a hit keep their code.
    if (!Cells::isValidCell(column, row) || !isWater(ownCells().getCell(column, row)))
        return;
    // The grid is changed along with the picture, so a later shot here counts as water and replays
    // this marker.
    ownCells().setCell(Cells::CELL_MISS, column, row);
    if (!BoardLayer::markerAt<GShot>(this, {column, row}))
        addShot({column, row}, true);
}

GShot* GShips::addShot(const ColumnRow& cell, bool restore)
{
    GShot* shot = _markerPool->takeShot();
    // The marker comes from the pool, so its mode and cell are set anew before it joins the board.
    shot->setRestore(restore);
    shot->setColumnRow(cell);
    BoardLayer::adopt(this, shot);
    return shot;
}

GShotHit* GShips::addShotHit(const ColumnRow& cell, bool restore)
{
    GShotHit* shot = _markerPool->takeShotHit();
    shot->setRestore(restore);
    shot->setColumnRow(cell);
    BoardLayer::adopt(this, shot);
    return shot;
}

void GShips::restore(const SocketEvent& event)
{
    // An error or an answer without a game leaves the present board untouched.
    if (event.hasError() || !event.result.isObject())
        return;
    const QJsonValue game = event.resultObject().value(QStringLiteral("game"));
    if (!game.isObject())
        return;
    // Shots still waiting belong to the board about to be replaced.
    cancelPendingShots();
    BoardLayer::removeChildren(this);
    const QJsonValue state = game.toObject().value(QStringLiteral("state"));
    // The game model has applied the own side when it was sound; without one the fleet is parked
    // to be placed.
    if (SGame::getInstance()->deployFinished() && state.isObject())
        restoreSide(state.toObject().value(QStringLiteral("mySide")).toObject());
    else
        park();
    if (state.isObject())
        updateDepths();
}

// Draws the markers from the grid first and then the listed ships. The order matters: markAround
// finds the miss markers already standing and adds only those still lacking.
void GShips::restoreSide(const QJsonObject& mySide)
{
    const Cells& cells = ownCells();
    for (int index = 0; index < Cells::COUNT; ++index) {
        const ColumnRow cell = Cells::getColumnRowByIndex(index);
        const int code = cells.getCell(cell.column, cell.row);
        // Empty cells and unhit decks get no marker.
        if (code == Cells::CELL_MISS)
            addShot(cell, true);
        else if (code == Cells::CELL_HIT)
            addShotHit(cell, true);
    }
    const QList<ShipTriple> listed = BoardLayer::listedShips(mySide.value(QStringLiteral("ships")), QStringLiteral("GShips.restore"));
    for (const ShipTriple& ship : listed) {
        // The server's list gives only the places of the ships; whether one is sunk is worked out
        // from the hits in the grid.
        const bool sunk = cells.isShipDown(ship.column, ship.row, ship.size, ship.vertical);
        addShip(ship.column, ship.row, ship.size, ship.vertical, sunk);
        if (sunk) {
            markAround(ship.column, ship.row, ship.size, ship.vertical);
            // A sunk ship is shown without hit markers, so those the loop above put on its decks
            // are taken off again.
            removeShotHitsOn(ship.column, ship.row, ship.size, ship.vertical);
        }
    }
}

void GShips::setIsOnBoard(bool value)
{
    setObservable(this, _isOnBoard, value, &GShips::isOnBoardChanged);
}

void GShips::setIsOutside(bool value)
{
    setObservable(this, _isOutside, value, &GShips::isOutsideChanged);
}
