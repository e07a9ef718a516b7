/*
 * Turns one fixed battle layout into cell lists and the JSON of a restored game and of its result.
 * Cells are numbered row by row, ten to a row, so index 58 is row 5, column 8. The fleet table
 * feeds cellsOf(), and through it both shipAt() and the field of the own side, so moving a ship
 * there changes them together. The shot lists are separate constants picked to fit that layout and
 * have to be revised with it.
 */
#include "BattleScript.h"

namespace {
constexpr int CELL_SHIP = 3;
constexpr int CELL_COUNT = 100;
// Milliseconds left in the current turn: a whole turn, as if it had just begun.
constexpr int TURN_MS_LEFT = 30000;

QJsonArray fieldWithFleet()
{
    std::array<int, CELL_COUNT> codes{};
    for (const BattleScript::Ship& ship : BattleScript::fleet()) {
        // The array access is unchecked, so each ship has to lie wholly within cells 0 to 99.
        for (int index : BattleScript::cellsOf(ship))
            codes[index] = CELL_SHIP;
    }
    QJsonArray field;
    for (int code : codes)
        field.append(code);
    return field;
}

QJsonArray emptyField()
{
    QJsonArray field;
    for (int index = 0; index < CELL_COUNT; ++index)
        field.append(0);
    return field;
}

// 37 shares no factor with 100, so the first 100 moves fall on 100 different cells: 0, 37, 74,
// then 111 % 100 = 11. Even moves belong to the player with result 1, odd ones to the opponent
// with result 2.
QJsonArray history(int length)
{
    QJsonArray moves;
    for (int move = 0; move < length; ++move) {
        const double uid = move % 2 == 0 ? BattleScript::PLAYER_UID : BattleScript::OPPONENT_UID;
        moves.append(QJsonObject{{"uid", uid}, {"index", (move * 37) % CELL_COUNT}, {"result", 1 + move % 2},
                                 {"time", 1700000000 + move * 7}});
    }
    return moves;
}
}

const QList<BattleScript::Ship>& BattleScript::fleet()
{
    static const QList<Ship> ships{{4, 0, false}, {3, 20, false}, {3, 27, false}, {2, 40, false}, {2, 44, false},
                                   {2, 48, true},  {1, 60, false}, {1, 63, false}, {1, 66, false}, {1, 90, false}};
    return ships;
}

const QList<int>& BattleScript::playerShots()
{
    static const QList<int> shots{0, 1, 2, 3, 5, 20, 21, 22, 24, 40, 41, 43, 60};
    return shots;
}

// Against fleet(), 99 is water, 0 to 3 cover the four-cell ship, and 4 and 55 are water again.
const QList<int>& BattleScript::opponentShots()
{
    static const QList<int> shots{99, 0, 1, 2, 3, 4, 55};
    return shots;
}

// The step is 1 along a row and 10 down a column: {2, 48, true} gives 48 and 58, {3, 27, false}
// gives 27, 28 and 29.
QList<int> BattleScript::cellsOf(const Ship& ship)
{
    QList<int> cells;
    for (int part = 0; part < ship.size; ++part)
        cells.append(ship.first + part * (ship.vertical ? 10 : 1));
    return cells;
}

// The result is a position in fleet(), not a cell: 58 gives 5, the vertical ship that starts at
// 48.
int BattleScript::shipAt(int index)
{
    for (int ship = 0; ship < fleet().size(); ++ship) {
        if (cellsOf(fleet()[ship]).contains(index))
            return ship;
    }
    return -1;
}

QJsonArray BattleScript::triple(const Ship& ship)
{
    return QJsonArray{ship.size, ship.first, ship.vertical ? 1 : 0};
}

QJsonObject BattleScript::player(double uid, const QString& name)
{
    return QJsonObject{{"id", uid}, {"name", name}, {"avatarUrl", ""}, {"socialId", ""}, {"vip", false}};
}

QJsonObject BattleScript::restoringAuthResult(double turnUid, int historyLength)
{
    QJsonArray ownShips;
    for (const Ship& ship : fleet())
        ownShips.append(triple(ship));
    // The history does not touch the fields: even with many past moves the own side shows an unhit
    // fleet and the opponent's side is blank.
    const QJsonObject state{{"currentPlayer", turnUid},
                            {"timer", TURN_MS_LEFT},
                            {"mySide", QJsonObject{{"field", fieldWithFleet()}, {"ships", ownShips}}},
                            {"opponentSide", QJsonObject{{"field", emptyField()}, {"ships", QJsonArray()}}}};
    const QJsonObject game{{"id", GAME_ID},
                           {"bet", 100},
                           {"prize", 0},
                           {"winPoints", 0},
                           {"history", history(historyLength)},
                           {"players", QJsonArray{player(PLAYER_UID, "Bench"), player(OPPONENT_UID, "Opponent")}},
                           {"turnTimeout", 30},
                           {"state", state}};
    return QJsonObject{{"userId", PLAYER_UID}, {"authToken", "bench-token"}, {"game", game}};
}

QJsonArray BattleScript::gameResultParams()
{
    QJsonObject own = player(PLAYER_UID, "Bench");
    own.insert("status", 1);
    own.insert("money", 190);
    own.insert("points", 12);
    own.insert("elo", 1216);
    QJsonObject opponent = player(OPPONENT_UID, "Opponent");
    opponent.insert("status", 0);
    opponent.insert("money", -100);
    opponent.insert("points", 0);
    opponent.insert("elo", 1184);
    return QJsonArray{RESULT_NOTIFICATION_ID, 0, GAME_ID, own, opponent};
}
