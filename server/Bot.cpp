/*
 * Plays one side of a game by listening to the game's signal and calling the game's methods. A
 * message for its own account updates what it knows and queues decide, which starts the think
 * timer; when that runs out, act deploys the fleet the first time and fires after that. The answer
 * to a shot is matched by its request number and applied to the cell in _aimedAt. Hits gather in
 * _openHits until their ship is reported sunk, and nextTarget aims by them.
 */
#include "Bot.h"

#include "Account.h"
#include "Board.h"
#include "Game.h"
#include "ShipTriple.h"

#include <algorithm>

Bot::Bot(Account& account, Game& game, int thinkMs, quint32 seed)
    : QObject(&game)
    , _account(account)
    , _game(game)
    , _random(seed)
{
    _think.setTimerType(Qt::PreciseTimer);
    // One think leads to one move; the next needs another message and another decide.
    _think.setSingleShot(true);
    _think.setInterval(thinkMs);
    connect(&_think, &QTimer::timeout, this, &Bot::act);
    connect(&game, &Game::told, this, &Bot::hear);
}

void Bot::hear(const Account* player, const QJsonObject& message)
{
    if (player != &_account)
        return;
    const QString method = message.value("method").toString();
    if (method == "gameResult") {
        // Stopping the timer is not enough: a decide queued earlier may still run, and this flag
        // keeps it from starting a new think.
        _over = true;
        _think.stop();
        return;
    }
    // Request numbers start at 1 with the deployment while _fireRequest is 0 until the first shot,
    // so the answer to the deployment is not taken for a shot.
    if (message.value("id") == QJsonValue(_fireRequest) && message.contains("result"))
        takeShot(message.value("result").toInt());
    else if (method == "showShips")
        takeSunk(message.value("params").toArray());
    // The game may still be telling others of the same move; it has handed the turn on already,
    // but the bot moves only once the move is over.
    QMetaObject::invokeMethod(this, &Bot::decide, Qt::QueuedConnection);
}

void Bot::decide()
{
    if (_over)
        return;
    // Several messages about one move each queue a decide; starting a running timer again would
    // restart the think.
    if ((!_deployed || _game.holdsTurn(_account)) && !_think.isActive())
        _think.start();
}

void Bot::act()
{
    if (!_deployed)
        deploy();
    else if (_game.holdsTurn(_account))
        fire();
}

void Bot::deploy()
{
    _deployed = true;
    _game.deployShips(_account, ++_requests, Board::randomTriples(_random));
}

void Bot::fire()
{
    const std::optional<int> target = nextTarget();
    if (!target)
        return;
    // Both are set before the game is called, since its answer can reach hear while that call is
    // still running.
    _aimedAt = *target;
    _fireRequest = ++_requests;
    _game.fire(_account, _fireRequest, QJsonArray{*target});
}

void Bot::takeShot(int code)
{
    const ColumnRow cell = Cells::getColumnRowByIndex(_aimedAt);
    if (code != Cells::CELL_HIT) {
        _view.setCell(Cells::CELL_MISS, cell.column, cell.row);
        return;
    }
    _view.setCell(Cells::CELL_HIT, cell.column, cell.row);
    _openHits.append(cell);
    // Ships do not touch at corners, so these cells must be water; the cells beside the hit stay
    // unknown, as the ship may go on there.
    for (const ColumnRow& corner : ShipTriple::diagonals(cell))
        markWater(corner);
}

void Bot::takeSunk(const QJsonArray& ships)
{
    for (const QJsonValue& value : ships) {
        const std::optional<ShipTriple> ship = ShipTriple::fromJson(value);
        if (!ship)
            continue;
        // Without this the hunt would go on around a ship that is already gone.
        for (const ColumnRow& deck : ship->decks())
            _openHits.removeAll(deck);
        for (const ColumnRow& cell : ship->neighbours())
            markWater(cell);
    }
}

void Bot::markWater(const ColumnRow& cell)
{
    // Changes unknown cells only, so a known hit is not overwritten, and skips corners and ring
    // cells that fall off the board.
    if (Cells::isValidCell(cell.column, cell.row) && _view.getCell(cell.column, cell.row) == Cells::CELL_EMPTY)
        _view.setCell(Cells::CELL_MISS, cell.column, cell.row);
}

std::optional<int> Bot::nextTarget()
{
    // With no open hit, or no unknown cell near one, the choice widens to the whole board.
    QList<int> targets = unknownOf(huntingCells());
    if (targets.isEmpty()) {
        QList<ColumnRow> all;
        for (int index = 0; index < Cells::COUNT; ++index)
            all.append(Cells::getColumnRowByIndex(index));
        targets = unknownOf(all);
    }
    if (targets.isEmpty())
        return std::nullopt;
    return targets[below(int(targets.size()))];
}

// Around a single hit, the four cells beside it; past two hits, the two ends of their line
// (ships never touch, so all open hits belong to one ship and lie in one line).
QList<ColumnRow> Bot::huntingCells() const
{
    if (_openHits.isEmpty())
        return {};
    const ColumnRow first = _openHits.first();
    if (_openHits.size() == 1)
        return {{first.column - 1, first.row}, {first.column + 1, first.row}, {first.column, first.row - 1},
                {first.column, first.row + 1}};
    const auto byColumn = [](const ColumnRow& a, const ColumnRow& b) { return a.column < b.column; };
    const auto byRow = [](const ColumnRow& a, const ColumnRow& b) { return a.row < b.row; };
    // The second hit settles the direction. Hits may come out of order: columns 4, 5, then 3 of a
    // row have their ends at 3 and 5, so columns 2 and 6 are next.
    if (_openHits[1].row == first.row) {
        const auto [left, right] = std::minmax_element(_openHits.begin(), _openHits.end(), byColumn);
        return {{left->column - 1, first.row}, {right->column + 1, first.row}};
    }
    const auto [top, bottom] = std::minmax_element(_openHits.begin(), _openHits.end(), byRow);
    return {{first.column, top->row - 1}, {first.column, bottom->row + 1}};
}

QList<int> Bot::unknownOf(const QList<ColumnRow>& cells) const
{
    QList<int> indexes;
    // The hunting cells may lie off the board or be known already; both kinds are dropped here.
    for (const ColumnRow& cell : cells)
        if (Cells::isValidCell(cell.column, cell.row) && _view.getCell(cell.column, cell.row) == Cells::CELL_EMPTY)
            indexes.append(Cells::getCellIndex(cell.column, cell.row));
    return indexes;
}

// The generator's numbers are the same everywhere; the standard distributions' are not.
int Bot::below(int count)
{
    return int(_random() % quint32(count));
}
