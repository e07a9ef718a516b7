#pragma once

#include "GShips.h"
#include "platform/art/SoundChannel.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <limits>

class FramePace;
class MovieClip;
class Timer;

// The seconds count-down of the turn clock. A start shows the whole seconds left and runs them
// down to 0 over the time it was given; the warning sound starts when 15 seconds are left. While
// the own fleet is still being placed in a game, the count-down sends it itself when fewer than 3
// seconds are left, and then stays stopped until the next start. Given a pace (the game screen's
// background animation), the seconds on show change on that clip's frames while it plays. Its
// look is GroupTimerDigits.qml.
class GroupTimerDigits : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GroupTimerDigitsBase)
    Q_PROPERTY(double time READ time WRITE setTime NOTIFY timeChanged)
    Q_PROPERTY(int intTime READ intTime NOTIFY intTimeChanged)
    Q_PROPERTY(int shownTime READ shownTime NOTIFY shownTimeChanged)
    Q_PROPERTY(MovieClip* pace READ pace WRITE setPace NOTIFY paceChanged)
    Q_PROPERTY(double countdown READ countdown WRITE setCountdown NOTIFY countdownChanged)
    Q_PROPERTY(GShips* gShips READ gShips WRITE setGShips NOTIFY gShipsChanged)
public:
    static constexpr int WARNING_MS = 15000;
    static constexpr int AUTO_DEPLOY_BELOW = 3;

    explicit GroupTimerDigits(QQuickItem* parent = nullptr);

    // The full turn time in milliseconds; not a number until the game screen sets it.
    double time() const { return _time; }
    void setTime(double ms);
    // The whole seconds left.
    int intTime() const { return _intTime; }
    // The whole seconds on show: intTime, at once or at the pace's next frame.
    int shownTime() const { return _shownTime; }
    MovieClip* pace() const;
    void setPace(MovieClip* clip);
    // The running value of the count-down in seconds, as the animation steps it; each step
    // keeps its whole seconds in intTime and runs the automatic deployment's check.
    double countdown() const { return _countdown; }
    void setCountdown(double seconds);
    // The own fleet that the automatic deployment sends.
    GShips* gShips() const { return _gShips; }
    void setGShips(GShips* ships);
    // The warning sound while it plays, or none.
    SoundChannel warningChannel() const { return _channel; }
    bool isRunning() const;
    bool isWarningPending() const;

    // Runs the count-down from ms milliseconds left (-1: the full time) down to 0.
    Q_INVOKABLE void start(double ms = -1);
    // Stops the count-down where it stands, with its warning, pending or playing.
    Q_INVOKABLE void stop();
    // A stopped count-down shows the whole turn time, until its next start.
    void showWholeTurn();

signals:
    void timeChanged();
    void intTimeChanged();
    void shownTimeChanged();
    void paceChanged();
    void countdownChanged();
    void gShipsChanged();

private:
    // Stores one step; false when the check has stopped the count-down.
    bool step(double seconds);
    bool check();
    void warn();
    void setIntTime(int seconds);
    void showTime();

    double _time = std::numeric_limits<double>::quiet_NaN();
    int _intTime = 0;
    int _shownTime = 0;
    FramePace* _pace;
    double _countdown = 0;
    QPointer<GShips> _gShips;
    Timer* _warning;
    SoundChannel _channel;
};
