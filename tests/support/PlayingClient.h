#pragma once

#include "BattleRecord.h"
#include "ProfileSettings.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointF>
#include <QString>
#include <functional>
#include <optional>

class GCannon;
class GOpponentShips;
class GShips;
class GroupGameResult;
class GroupRooms;
class QQuickItem;
class QQuickWindow;

// The client of this process, built and started as main() starts it (the window, the screens,
// the services, the start-up), against a server given by the profile's settings, and played the
// way a person plays it: the play button, the rooms pop-up, the fleet placed automatically,
// clicks on the opponent board, the tap on the connection overlay.
//
// The client's clock is the stepped one, and every wait lets it run up to SPEED times faster than
// real time, so that the cannon's flight, the drawing of the shots, the pauses between pop-ups and
// the polls cost little real time while the server keeps real time. The client is made of
// singletons, so a process has one PlayingClient at most.
//
// Each step returns whether it got where it was going; failure() then says what it waited for.
class PlayingClient : public QObject
{
    Q_OBJECT
public:
    static constexpr int SPEED = 10;
    static constexpr int WAIT_MS = 30000;

    // The settings for a server on 127.0.0.1: its content and polling on the HTTP port, its
    // socket on the TCP port; without one (tcpPort 0) the client polls over HTTP.
    static ProfileSettings settingsFor(quint16 httpPort, quint16 tcpPort);

    explicit PlayingClient(QObject* parent = nullptr);

    // A fresh settings store, the settings, the device language of the screen tests (English unless
    // they are asked for another), and the start as main() does it.
    void start(const ProfileSettings& settings);
    QQuickWindow* window() const;
    const BattleRecord& record() const { return *_record; }
    QString failure() const { return _failure; }
    double uid() const;
    double money() const;

    // Runs the event loop, and the client's clock with it, until done() holds.
    bool waitFor(const std::function<bool()>& done, int timeoutMs = WAIT_MS);
    // A left click at a point of an item, through the window as a person's click comes.
    void click(QQuickItem* item, const QPointF& point);
    // The item on screen whose controller is this object (a screen group's view).
    QQuickItem* viewOf(QObject* controller) const;

    // The lobby: the global state, an authenticated connection and the halls.
    bool reachLobby();
    // The play button, and the rooms pop-up that enters the cheapest hall.
    bool enterCheapestHall();
    GroupRooms* rooms() const;
    // The rooms pop-up's main button.
    bool createTable();
    // The row of the table of the player with this uid, in the rooms pop-up.
    bool joinTable(double creatorUid);
    // The server's "startGame", and the game screen.
    bool waitForGame();

    GShips* ownFleet() const;
    GOpponentShips* opponentBoard() const;
    GCannon* cannon() const;
    // The deploy button: the fleet placed automatically and sent; the server's answer.
    bool deployFleet();
    // While the player holds the turn.
    bool holdsTurn() const;
    // A click on the cell of the opponent board, and the server's answer to the shot (or the
    // end of the game).
    bool fireAt(int index);
    // Waits for the turn and fires where choose() says, until the result (or until stop()
    // holds, when given).
    bool playUntil(const std::function<std::optional<int>()>& choose, const std::function<bool()>& stop = {});
    bool waitForResult();
    // The leave button, and OK in its dialog: the server ends the game.
    bool surrender();
    // Everything the client was told of the game has been drawn: no shot still on its way.
    bool waitForBoardsDrawn();

    // The connection is lost and its overlay shows.
    bool waitForOverlay();
    // A tap on the overlay, which locks it, and the answer to the attempt it starts, which
    // unlocks it: the connection back, or refused.
    bool tapOverlay();

    // The game-over pop-up among the queued pop-ups, if any.
    GroupGameResult* resultPopUp() const;

private:
    bool fail(const QString& what);
    void followRealTime();

    BattleRecord* _record = nullptr;
    QString _failure;
    QElapsedTimer _realTime;
    qint64 _realMs = 0;
};
