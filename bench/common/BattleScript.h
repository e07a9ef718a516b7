#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <array>

// The one scripted battle that the bench plays, shared by the driver inside the client and the bench's
// game server: the two fleets (the same layout on both sides), the player's shots in order, the
// opponent's shots in order, and the recorded answers and pushes of the server.
class BattleScript
{
public:
    struct Ship
    {
        int size;
        int first;
        bool vertical;
    };

    static constexpr double PLAYER_UID = 4101;
    static constexpr double OPPONENT_UID = 4102;
    static constexpr int GAME_ID = 77;
    static constexpr int RESULT_NOTIFICATION_ID = 9001;

    static const QList<Ship>& fleet();
    // None lies next to a ship sunk before it: the board marks that water and takes no tap there.
    static const QList<int>& playerShots();
    static const QList<int>& opponentShots();
    static QList<int> cellsOf(const Ship& ship);
    // The ship of the fleet that covers `index`, or -1.
    static int shipAt(int index);

    static QJsonArray triple(const Ship& ship);
    static QJsonObject player(double uid, const QString& name);
    // The result of an "auth" answer that restores the battle in its firing phase, the turn held by
    // `turnUid`; `historyLength` past moves make the answer as large as a long game's.
    static QJsonObject restoringAuthResult(double turnUid, int historyLength = 0);
    static QJsonArray gameResultParams();
};
