#pragma once

#include <QObject>
#include <QPointer>

class ProcessProbe;
class QQuickItem;

// Plays the player's side of the scripted battle on the real board: whenever the player holds the
// turn it moves the pointer onto the next cell of the script, lets the cannon aim, and taps. The
// bench's game server answers and plays the opponent. Frames are recorded from the first tap to a
// few seconds after the game-over push, then reported with the peak memory. It also reports the
// main thread's time in each battle message (from the first of its listeners to the last, the
// board widgets' included), the time from each tap to the first frame made after it, and from
// each "fire" answer to the first frame that shows its marker.
class BattleDriver : public QObject
{
    Q_OBJECT
public:
    // One game of a series (the memory after many games): quick taps, no report, played()
    // instead of the end of the process.
    enum class Mode { Measured, InSeries };

    BattleDriver(ProcessProbe* probe, QQuickItem* board, Mode mode = Mode::Measured, QObject* parent = nullptr);

signals:
    void played();

private:
    void onTurn();
    void aim();
    void tap();
    QPoint cellPoint(int index) const;
    void finish(const QByteArray& outcome);
    void timeMessages();
    static QByteArray joined(const QList<qint64>& micros);

    ProcessProbe* _probe;
    QPointer<QQuickItem> _board;
    const Mode _mode;
    int _nextShot = 0;
    bool _aiming = false;
    bool _finished = false;
    qint64 _messageStartNs = 0;
    QByteArray _messages;
    QList<qint64> _tapMicros;
    QList<qint64> _answerMicros;
};
