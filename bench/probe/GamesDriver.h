#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class BattleDriver;
class ProcessProbe;
class QQuickItem;

// Plays the scripted battle over and over (mode "games"): after each game-over push it closes the
// pop-ups and signs in again, and the bench's game server restores the game afresh. It reports
// the resident memory after the first game and after the last ("games <count> <first kB> <last
// kB>"), then ends the process; past its time limit, the games played by then and the memory now
// ("games timeout <count> <first kB> <kB now>"); before either, the memory after each game
// ("gameskb <kB>,<kB>,...").
class GamesDriver : public QObject
{
    Q_OBJECT
public:
    static constexpr int GAMES = 20;

    GamesDriver(ProcessProbe* probe, std::function<QQuickItem*()> board, QObject* parent = nullptr);

private:
    void play();
    void onPlayed();
    void onSignedInAgain();
    void report(const QByteArray& heading, qint64 residentKb);

    ProcessProbe* _probe;
    std::function<QQuickItem*()> _board;
    QPointer<BattleDriver> _battle;
    int _played = 0;
    qint64 _firstKb = 0;
    QByteArray _residentAfterEach;
};
