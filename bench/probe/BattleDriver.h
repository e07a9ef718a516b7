#pragma once

#include <QObject>
#include <QPointer>

class ProcessProbe;
class QQuickItem;

// Plays the player's side of the scripted battle on the real board: whenever the player holds the
// turn it moves the pointer onto the next cell of the script, lets the cannon aim, and taps. The
// bench's game server answers and plays the opponent. Frames are recorded from the first tap to a
// few seconds after the game-over push, then reported with the peak memory.
class BattleDriver : public QObject
{
    Q_OBJECT
public:
    BattleDriver(ProcessProbe* probe, QQuickItem* board, QObject* parent = nullptr);

private:
    void onTurn();
    void aim(int index);
    void tap(int index);
    QPoint cellPoint(int index) const;
    void finish(const QByteArray& outcome);

    ProcessProbe* _probe;
    QPointer<QQuickItem> _board;
    int _nextShot = 0;
    bool _aiming = false;
    bool _finished = false;
};
