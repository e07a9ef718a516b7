#pragma once

#include "FakeServer.h"

#include <QObject>
#include <QSet>
#include <QTimer>

// The bench's game server for the in-game runs: the static content of the client, an "auth"
// answer that restores the scripted battle, and the opponent of the script. It judges the player's
// shots on the opponent's fleet, reveals each ship sunk, fires back after each miss until it
// misses itself, and ends the game once the player's shots of the script are spent. The restored
// game can also be one whose fleets are still to be placed, or one that ends a moment after it is
// restored (for the game-over pop-up left open), or the same game over and over (each sign-in
// restores it afresh) with a quick opponent, for the memory after many games.
class BenchGameServer : public QObject
{
    Q_OBJECT
public:
    enum class Opening { Firing, Placing, Ending, Replaying };

    BenchGameServer(const QString& contentDir, double turnUid, Opening opening = Opening::Firing, QObject* parent = nullptr);

    quint16 tcpPort() const { return _server.tcpPort(); }
    QString httpBase() const { return _server.httpBase(); }

private:
    void serveContent(const QString& contentDir);
    QJsonValue judgeShot(int index);
    void opponentTurn();
    void endGame();

    FakeServer _server;
    QTimer _ping;
    QSet<int> _hitByPlayer;
    int _playerShots = 0;
    int _opponentShot = 0;
    int _opponentShotMs;
    int _endMs;
};
