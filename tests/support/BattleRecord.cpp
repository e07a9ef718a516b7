/*
 * Keeps a test's own account of the current battle by listening to the messages that the client's
 * connection hands out. Each handler copies one kind of message or answer into the fields, and
 * startGame() empties the fields of the battle whenever a new or restored game begins. For the
 * player's own calls the record joins the call's parameters with the server's answer. A sign-in
 * that carries a game fills the same fields from its saved state, so tests read both cases in the
 * same way.
 */
#include "BattleRecord.h"

#include "Cells.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/SocketEvent.h"

namespace {
// Numbers per ship in the flat list that "deployShips" sends.
constexpr int TRIPLE = 3;

// Position in the field is the board index, so a field with a miss at place 3 and a hit at place
// 12 gives {3, 12}. Water not shot at and undamaged ships are left out.
QList<int> shotCellsOf(const QJsonArray& field)
{
    QList<int> indexes;
    for (int index = 0; index < field.size(); ++index) {
        const int code = field.at(index).toInt();
        if (code == Cells::CELL_MISS || code == Cells::CELL_HIT)
            indexes.append(index);
    }
    return indexes;
}
}

BattleRecord::BattleRecord(QObject* parent) : QObject(parent)
{
    listen();
}

// After every listener of the client, so that what the record has heard the client has handled.
void BattleRecord::listen()
{
    // Passing this as the owner as well as capturing it ties each listener to the record.
    const auto on = [this](const QString& method, void (BattleRecord::*handler)(const SocketEvent&)) {
        SSocketHTTP::getInstance()->addListener(method, this, [this, handler](const SocketEvent& event) { (this->*handler)(event); },
                                                SSocketHTTP::LOWEST_PRIORITY);
    };
    on(QStringLiteral("startGame"), &BattleRecord::onStartGame);
    on(QStringLiteral("deployShips"), &BattleRecord::onDeployShips);
    on(QStringLiteral("fire"), &BattleRecord::onFire);
    on(QStringLiteral("showShips"), &BattleRecord::onShowShips);
    on(QStringLiteral("opponentFire"), &BattleRecord::onOpponentFire);
    on(QStringLiteral("gameResult"), &BattleRecord::onGameResult);
    on(QStringLiteral("updateMoney"), &BattleRecord::onUpdateMoney);
    on(QStringLiteral("auth"), &BattleRecord::onAuth);
}

// Places 3 and 4 of the result hold the two players in either order, so the id decides. If place 3
// has another id, place 4 is taken without a check. Before a result has come both places read as
// empty objects, and so does the answer.
QJsonObject BattleRecord::ownResult(double ownUid) const
{
    const QJsonArray params = result();
    return params.at(3).toObject().value(QStringLiteral("id")).toDouble() == ownUid ? params.at(3).toObject()
                                                                                     : params.at(4).toObject();
}

// The mirror of ownResult(): it takes the place the other one leaves, so the two never return the
// same entry.
QJsonObject BattleRecord::opponentResult(double ownUid) const
{
    const QJsonArray params = result();
    return params.at(3).toObject().value(QStringLiteral("id")).toDouble() == ownUid ? params.at(4).toObject()
                                                                                     : params.at(3).toObject();
}

QList<int> BattleRecord::cellsOf(const QList<ShipTriple>& ships)
{
    QList<int> indexes;
    for (const ShipTriple& ship : ships) {
        for (const ColumnRow& deck : ship.decks())
            indexes.append(Cells::getCellIndex(deck.column, deck.row));
    }
    return indexes;
}

void BattleRecord::onStartGame(const SocketEvent& event)
{
    const QJsonObject game = event.params.toArray().at(0).toObject();
    startGame(game.value(QStringLiteral("id")).toInt(), game.value(QStringLiteral("bet")).toDouble());
}

// Clears what belongs to one battle. The count of answered shots and the balance are not touched,
// so they run on from game to game; compare the count with an earlier reading, not with zero.
void BattleRecord::startGame(int id, double bet)
{
    _gameId = id;
    _bet = bet;
    _fleet.clear();
    _deployAnswered = false;
    _shots.clear();
    _fireErrors.clear();
    _opponentShips.clear();
    _opponentShots.clear();
    _restored = false;
    _result.reset();
}

void BattleRecord::onDeployShips(const SocketEvent& event)
{
    // Set before the error check: a refused fleet counts as answered too, but leaves the fleet as
    // it was.
    _deployAnswered = true;
    if (event.hasError() || !event.call)
        return;
    const QJsonArray numbers = event.call->params;
    QJsonArray triples;
    // Regroups the flat numbers in threes: 30 numbers make ten ships. The condition drops an
    // incomplete tail, so 7 numbers make two ships and the last number is ignored.
    for (qsizetype first = 0; first + TRIPLE <= numbers.size(); first += TRIPLE)
        triples.append(QJsonArray{numbers[first], numbers[first + 1], numbers[first + 2]});
    _fleet = shipsOf(triples);
}

void BattleRecord::onFire(const SocketEvent& event)
{
    // Counts refused shots as well, so a test can wait for any answer and then look at the shots
    // or the errors.
    ++_answeredShots;
    if (event.hasError() || !event.call) {
        _fireErrors.append(event.error);
        return;
    }
    // The cell comes from the call and the code from the answer, which does not repeat the cell.
    _shots.insert(event.call->params.at(0).toInt(), event.result.toInt());
}

void BattleRecord::onShowShips(const SocketEvent& event)
{
    // Appends, because ships are shown over several messages during a game.
    _opponentShips += shipsOf(event.params.toArray());
}

void BattleRecord::onOpponentFire(const SocketEvent& event)
{
    _opponentShots.append(event.params.toArray().at(0).toInt());
}

void BattleRecord::onGameResult(const SocketEvent& event)
{
    const QJsonArray params = event.params.toArray();
    // A result for another game is ignored, so a late one cannot end the battle that is being
    // recorded.
    if (params.at(2).toInt() == _gameId)
        _result = params;
}

void BattleRecord::onUpdateMoney(const SocketEvent& event)
{
    _money = event.params.toArray().at(0).toObject().value(QStringLiteral("money")).toDouble();
}

void BattleRecord::onAuth(const SocketEvent& event)
{
    const QJsonObject game = event.resultObject().value(QStringLiteral("game")).toObject();
    // A sign-in that failed or has no game keeps everything heard so far.
    if (event.hasError() || game.isEmpty())
        return;
    // Has to run before the fields are filled, since it empties them and sets the restored flag
    // back to false.
    startGame(game.value(QStringLiteral("id")).toInt(), game.value(QStringLiteral("bet")).toDouble());
    _restored = true;
    const QJsonObject state = game.value(QStringLiteral("state")).toObject();
    const QJsonObject mySide = state.value(QStringLiteral("mySide")).toObject();
    const QJsonObject opponentSide = state.value(QStringLiteral("opponentSide")).toObject();
    // The saved state has an own side only once the fleet is placed, so its presence stands for
    // the answer to "deployShips".
    _deployAnswered = !mySide.isEmpty();
    _fleet = shipsOf(mySide.value(QStringLiteral("ships")).toArray());
    _opponentShots = shotCellsOf(mySide.value(QStringLiteral("field")).toArray());
    const QJsonArray seen = opponentSide.value(QStringLiteral("field")).toArray();
    // Restored shots go into the map with their codes but do not raise the count of answered
    // shots.
    for (const int index : shotCellsOf(seen))
        _shots.insert(index, seen.at(index).toInt());
    _opponentShips = shipsOf(opponentSide.value(QStringLiteral("ships")).toArray());
}

QList<ShipTriple> BattleRecord::shipsOf(const QJsonArray& triples)
{
    QList<ShipTriple> ships;
    for (const QJsonValue& triple : triples) {
        // Entries that cannot be read as a ship are skipped, so the list may be shorter than the
        // array.
        if (const std::optional<ShipTriple> ship = ShipTriple::fromJson(triple))
            ships.append(*ship);
    }
    return ships;
}
