/*
 * Runs one game through its phases: placing, shooting, over. Requests come in through deployShips,
 * fire and surrender, and the clock through timeUp; each acts only as far as the phase allows.
 * Every way to end the game meets in finish, which settles both purses, tells the result and emits
 * `ended`. Sides are numbered 0 and 1, with 0 the `first` account, and the statuses are indexed
 * the same way.
 */
#include "Game.h"

#include "Account.h"
#include "Messages.h"
#include "NotificationIds.h"

#include <QDebug>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

Game::Game(int id, qint64 bet, int turnTimeoutMs, int purseId, Account& first, Account& second,
           NotificationIds& notifications, QObject* parent)
    : QObject(parent)
    , _id(id)
    , _bet(bet)
    , _turnTimeoutMs(turnTimeoutMs)
    , _purseId(purseId)
    , _sides{Side{&first, std::nullopt}, Side{&second, std::nullopt}}
    , _notifications(notifications)
{
    // A coarse timer may fire early, before the time the players were shown.
    _clock.setTimerType(Qt::PreciseTimer);
    // One clock serves the placing and each turn: start() on a running timer begins it anew, so a
    // move in time cancels the old deadline.
    _clock.setSingleShot(true);
    connect(&_clock, &QTimer::timeout, this, &Game::timeUp);
}

bool Game::holdsTurn(const Account& player) const
{
    // The phase is tested too, since _turn is already 0 while the fleets are placed. True means
    // that both boards exist, which fire relies on when it dereferences the opponent's.
    return _phase == Phase::Shooting && _sides[_turn].player == &player;
}

QJsonObject Game::toJson() const
{
    return {{"id", _id},
            {"bet", _bet},
            {"players", QJsonArray{_sides[0].player->record(), _sides[1].player->record()}},
            {"turnTimeout", _turnTimeoutMs}};
}

QJsonObject Game::restoreFor(const Account& player) const
{
    QJsonObject game = toJson();
    game.insert("state", stateFor(sideOf(player)));
    return game;
}

void Game::begin()
{
    const QJsonObject start = Messages::push("startGame", QJsonArray{toJson()});
    tell(0, start);
    tell(1, start);
    _clock.start(PLACING_TURNS * _turnTimeoutMs);
}

void Game::deployShips(const Account& from, const QJsonValue& id, const QJsonArray& params)
{
    const int side = sideOf(from);
    if (_phase != Phase::Placing || _sides[side].board)
        return refuse(side, id, FLEET_PLACED, "Fleet already placed");
    std::optional<Board> board = Board::fromTriples(params);
    if (!board)
        return refuse(side, id, WRONG_FLEET, "Wrong fleet");
    _sides[side].board = std::move(board);
    if (_sides[other(side)].board) {
        _phase = Phase::Shooting;
        _turn = 0;
    }
    // Both cases get one full turn time: the rest of the placing after the first fleet, the first
    // shot after the second. With turns of 30 s, placing starts at 60 s; a first fleet after 10 s
    // leaves the other player until 40 s, one after 50 s until 80 s.
    _clock.start(_turnTimeoutMs);
    tell(side, Messages::result(id, true));
    tell(other(side), Messages::push("opponentDeployFinished", QJsonArray{}));
}

// The turn is handed on before anyone is told, so that whoever hears of the shot finds the
// game as it now stands.
void Game::fire(const Account& from, const QJsonValue& id, const QJsonArray& params)
{
    const int side = sideOf(from);
    if (!holdsTurn(from))
        return refuse(side, id, NOT_YOUR_TURN, "Not your turn");
    // With empty params, at(0) is an undefined value, which cellIndex turns down like a bad
    // number.
    const std::optional<int> index = cellIndex(params.at(0));
    if (!index)
        return refuse(side, id, NO_SUCH_CELL, "No such cell");
    Board& target = *_sides[other(side)].board;
    // A refused shot leaves turn and clock as they were, so repeating a cell wins no time.
    if (target.shotAt(*index))
        return refuse(side, id, CELL_SHOT, "Cell already shot");
    const Board::Shot shot = target.shoot(*index);
    const bool sunkAll = target.allSunk();
    if (shot.code == Cells::CELL_MISS)
        _turn = other(side);
    if (!sunkAll)
        _clock.start(_turnTimeoutMs);
    tell(side, Messages::result(id, shot.code));
    if (shot.sunk)
        tell(side, Messages::push("showShips", QJsonArray{Board::tripleOf(*shot.sunk)}));
    tell(other(side), Messages::push("opponentFire", QJsonArray{*index}));
    if (sunkAll)
        finish(lostBy(other(side)), "fleet sunk");
}

void Game::surrender(const Account& from, const QJsonValue& id, const QJsonArray&)
{
    const int side = sideOf(from);
    tell(side, Messages::result(id, true));
    // Giving up counts while placing too. Once the game is over the answer is still true, but a
    // second finish would move the stake twice.
    if (_phase != Phase::Over)
        finish(lostBy(side), "surrender");
}

int Game::sideOf(const Account& player) const
{
    for (int side = 0; side < 2; ++side)
        if (_sides[side].player == &player)
            return side;
    throw std::logic_error("Game.sideOf, not a player of game " + std::to_string(_id) + ": "
                           + std::to_string(player.userId()));
}

std::optional<int> Game::cellIndex(const QJsonValue& value)
{
    // The range is checked before the cast, and fractions are refused rather than rounded: 12
    // gives 12, while 12.5, -1 and the string "12" give nothing.
    const double number = value.toDouble(-1);
    if (!value.isDouble() || number != std::trunc(number) || number < 0 || number >= Cells::COUNT)
        return std::nullopt;
    return int(number);
}

void Game::tell(int side, const QJsonObject& message)
{
    emit told(_sides[side].player, message);
}

void Game::refuse(int side, const QJsonValue& id, int code, const QString& message)
{
    tell(side, Messages::error(id, code, message));
}

void Game::timeUp()
{
    if (_phase == Phase::Placing)
        finish(placingTimeUp(), "placing time-out");
    else if (_phase == Phase::Shooting)
        finish(lostBy(_turn), "time-out");
}

// The shooting begins as soon as both fleets are placed, so at most one is there.
Game::Statuses Game::placingTimeUp() const
{
    if (_sides[0].board)
        return lostBy(1);
    if (_sides[1].board)
        return lostBy(0);
    return {STATUS_DRAWN, STATUS_DRAWN};
}

Game::Statuses Game::lostBy(int side)
{
    // lostBy(1) gives {2, 0}: side 0 won, side 1 lost.
    Statuses statuses{};
    statuses[side] = STATUS_LOST;
    statuses[other(side)] = STATUS_WON;
    return statuses;
}

// Each player is shown what is left of the other's fleet, then the result and its new purse.
void Game::finish(const Statuses& statuses, const QString& why)
{
    // Set first, because directly connected listeners run inside the emits below: from here on a
    // shot or a fleet is refused, and a surrender ends nothing a second time.
    _phase = Phase::Over;
    _clock.stop();
    // Both purses are settled before either player hears of the result, so "updateMoney" below
    // carries the purse with the stake already moved.
    for (int side = 0; side < 2; ++side)
        _sides[side].player->settleGame(chipsOf(statuses[side]), _purseId);
    for (int side = 0; side < 2; ++side) {
        const std::optional<Board>& opponent = _sides[other(side)].board;
        if (opponent && !opponent->shipsAfloat().isEmpty())
            tell(side, Messages::push("showShips", opponent->shipsAfloat()));
    }
    const QJsonObject result = Messages::push(
        "gameResult", QJsonArray{_notifications.next(), 0, _id, resultRecord(0, statuses[0]), resultRecord(1, statuses[1])});
    for (int side = 0; side < 2; ++side) {
        tell(side, result);
        tell(side, Messages::push("updateMoney", QJsonArray{_sides[side].player->purse(_purseId)}));
        emit settled(_sides[side].player, statuses[side]);
    }
    qInfo().noquote() << "game" << _id << "over by" << why << ":" << _sides[0].player->userId() << statuses[0]
                      << _sides[1].player->userId() << statuses[1];
    // Emitted last, since GameRegistry answers it by freeing both players and scheduling this
    // object for deletion. A listener of `settled` still finds the players in this game.
    emit ended(this);
}

qint64 Game::chipsOf(int status) const
{
    if (status == STATUS_WON)
        return _bet;
    return status == STATUS_LOST ? -_bet : 0;
}

// The opponent's ship cells that the player hit.
int Game::pointsOf(int side) const
{
    const std::optional<Board>& opponent = _sides[other(side)].board;
    return opponent ? opponent->hits() : 0;
}

QJsonObject Game::resultRecord(int side, int status) const
{
    QJsonObject record = _sides[side].player->record();
    record.insert("status", status);
    record.insert("money", chipsOf(status));
    record.insert("points", pointsOf(side));
    // This server keeps no ratings.
    record.insert("elo", 0);
    return record;
}

// A side that has not placed its fleet is left out, so that the client knows it is still to be
// placed; the timer is what is left of the running turn (or of the placing).
QJsonObject Game::stateFor(int side) const
{
    // Outside the shooting nobody is on turn, which is sent as player 0. With a turn of 30000 ms
    // and 12000 gone, the timer is 18000; a stopped QTimer would report -1, hence the isActive
    // test.
    QJsonObject state{{"currentPlayer", _phase == Phase::Shooting ? _sides[_turn].player->userId() : 0},
                      {"timer", _clock.isActive() ? std::max(0, _clock.remainingTime()) : 0}};
    if (const std::optional<Board>& own = _sides[side].board)
        state.insert("mySide", QJsonObject{{"field", own->field()}, {"ships", own->ships()}});
    // Not field() and ships() as for the own side: the player must learn no more of the opponent's
    // board than its shots have shown.
    if (const std::optional<Board>& opponent = _sides[other(side)].board)
        state.insert("opponentSide", QJsonObject{{"field", opponent->seenField()}, {"ships", opponent->sunkShips()}});
    return state;
}
