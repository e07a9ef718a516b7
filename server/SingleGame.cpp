/*
 * Runs one game as a small state machine over _phase: fire counts shots and sunk ships,
 * reachTarget turns to the offer, continueGame goes back to shooting, and finish closes the game.
 * Requests are answered through the `told` signal, so the game knows no connection. Once the phase
 * is Over, requests other than surrender are refused.
 */
#include "SingleGame.h"

#include "Account.h"
#include "Messages.h"

#include <cmath>

namespace {
// The dereference relies on randomTriples giving a fleet that fromTriples accepts.
Board randomBoard(std::mt19937& random)
{
    return *Board::fromTriples(Board::randomTriples(random));
}
}


SingleGame::SingleGame(int id, const Ladder& ladder, Account& player, std::mt19937& random, QObject* parent)
    : QObject(parent), _id(id), _ladder(ladder), _player(player), _hidden(randomBoard(random))
{
}

// Between two targets the offer is of the next one.
QJsonObject SingleGame::restore() const
{
    // The next target exists during an offer, because reachTarget ends the game at the last one
    // instead of offering.
    const qsizetype target = _phase == Phase::Offer ? _target + 1 : _target;
    QJsonObject game{{"id", _id},
                     {"bet", _ladder.bet},
                     {"prize", prizeOf(target)},
                     {"winPoints", _ladder.winPoints.at(target)},
                     {"players", QJsonArray{_player.record()}},
                     {"turnTimeout", 0}};
    if (_phase != Phase::Shooting)
        return game;
    QJsonObject state{{"currentPlayer", _player.userId()},
                      {"timer", 0},
                      {"opponentSide", QJsonObject{{"field", _hidden.seenField()}, {"ships", _hidden.sunkShips()}}}};
    if (_own)
        state.insert("mySide", QJsonObject{{"field", _own->field()}, {"ships", _own->ships()}});
    game.insert("state", state);
    return game;
}

int SingleGame::pointsNow() const
{
    return int(_hidden.sunkShips().size());
}

// Rounds to the nearest chip, so a product that falls just below a whole number in floating point
// loses nothing: a bet of 100 at 1.5 gives 150.
qint64 SingleGame::prizeOf(qsizetype target) const
{
    return qint64(std::llround(double(_ladder.bet) * _ladder.multipliers.at(target)));
}

void SingleGame::fire(const QJsonValue& id, const QJsonArray& params)
{
    if (_phase != Phase::Shooting || !_own)
        return refuse(id, NOT_YOUR_TURN, "Not your turn");
    const QJsonValue cell = params.at(0);
    // A cell that is not a number becomes -1, and a fraction such as 3.5 differs from its
    // truncation; both are refused.
    const double index = cell.toDouble(-1);
    if (!cell.isDouble() || index != std::trunc(index) || !Board::isIndex(int(index)))
        return refuse(id, NO_SUCH_CELL, "No such cell");
    // Checked before the count goes down, so repeating a cell costs no shot.
    if (_hidden.shotAt(int(index)))
        return refuse(id, CELL_SHOT, "Cell already shot");
    const Board::Shot shot = _hidden.shoot(int(index));
    --_shotsLeft;
    emit told(Messages::result(id, shot.code));
    if (shot.sunk)
        emit told(Messages::push("showShips", QJsonArray{Board::tripleOf(*shot.sunk)}));
    // The target is tested before the shots, so a last shot that sinks the ship needed still
    // reaches it.
    if (pointsNow() >= _ladder.winPoints.at(_target))
        reachTarget();
    else if (_shotsLeft <= 0)
        finish(STATUS_LOST, 0);
}

void SingleGame::reachTarget()
{
    // With three targets the last has index 2, and 2 + 1 equals the size.
    if (_target + 1 == _ladder.winPoints.size())
        return finish(STATUS_WON, prizeOf(_target));
    _phase = Phase::Offer;
    emit told(Messages::push("letsContinueSingleGame",
                             QJsonArray{_ladder.bet, _ladder.winPoints.at(_target + 1), prizeOf(_target + 1)}));
}

// A client that signed in again between two targets places its fleet again; the hidden fleet
// is there as before.
void SingleGame::continueGame(const QJsonValue& id)
{
    if (_phase != Phase::Offer)
        return refuse(id, NOT_ALLOWED, "No target to go on to");
    _phase = Phase::Shooting;
    ++_target;
    // Shots left over are kept: 8 unused become 38.
    _shotsLeft += SHOTS_PER_TARGET;
    emit told(Messages::result(id, true));
    emit told(Messages::push("opponentDeployFinished", QJsonArray{}));
}

void SingleGame::finishGame(const QJsonValue& id)
{
    if (_phase != Phase::Offer)
        return refuse(id, NOT_ALLOWED, "No prize to take");
    emit told(Messages::result(id, true));
    finish(STATUS_WON, prizeOf(_target));
}

// Answers true even when the game is over, but ends it just once.
void SingleGame::surrender(const QJsonValue& id)
{
    emit told(Messages::result(id, true));
    if (_phase != Phase::Over)
        finish(STATUS_SURRENDERED, 0);
}

// A client that signed in again between two targets places its fleet again.
void SingleGame::deployShips(const QJsonValue& id, const QJsonArray& params)
{
    if (_phase != Phase::Shooting)
        return refuse(id, FLEET_PLACED, "Fleet already placed");
    std::optional<Board> fleet = Board::fromTriples(params);
    if (!fleet)
        return refuse(id, WRONG_FLEET, "Wrong fleet");
    // A later fleet replaces the earlier one; shots and points stay.
    _own = std::move(fleet);
    emit told(Messages::result(id, true));
}

void SingleGame::finish(int status, qint64 chips)
{
    // Set before `ended` goes out, so a request arriving from then on finds the game closed.
    _phase = Phase::Over;
    if (!_hidden.shipsAfloat().isEmpty())
        emit told(Messages::push("showShips", _hidden.shipsAfloat()));
    emit ended(this, status, chips);
}

void SingleGame::refuse(const QJsonValue& id, int code, const QString& message)
{
    emit told(Messages::error(id, code, message));
}
