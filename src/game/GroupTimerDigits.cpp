/*
 * Counts the turn down in whole seconds, with a warning sound and an automatic deployment on the
 * way. The tween writes the countdown property; each write goes through step(), which stores it,
 * cuts it to intTime and runs check(). shownTime follows intTime through the pace. The warning has
 * a timer of its own, so start() and stop() have to handle tween, timer and sound together.
 */
#include "game/GroupTimerDigits.h"

#include "game/SGame.h"
#include "global/ObservableNumber.h"
#include "global/SGlobal.h"
#include "platform/Clock.h"
#include "platform/Tweens.h"
#include "platform/art/FramePace.h"
#include "sounds/SSounds.h"

#include <cmath>

GroupTimerDigits::GroupTimerDigits(QQuickItem* parent)
    : QQuickItem(parent), _pace(new FramePace(this, [this] { showTime(); })), _warning(new Timer(this))
{
    _warning->setSingleShot(true);
    connect(_warning, &Timer::timeout, this, &GroupTimerDigits::warn);
}

void GroupTimerDigits::setTime(double ms)
{
    setObservableNumber(this, _time, ms, &GroupTimerDigits::timeChanged);
}

void GroupTimerDigits::setCountdown(double seconds)
{
    step(seconds);
}

void GroupTimerDigits::setGShips(GShips* ships)
{
    setObservable(this, _gShips, QPointer<GShips>(ships), &GroupTimerDigits::gShipsChanged);
}

bool GroupTimerDigits::isRunning() const
{
    return Tweens::hasTweens(this);
}

bool GroupTimerDigits::isWarningPending() const
{
    return _warning->isActive();
}

void GroupTimerDigits::start(double ms)
{
    _channel.stop();
    if (ms == -1)
        ms = std::trunc(_time);
    Tweens::killTweensOf(this);
    _warning->stop();
    if (!(_time > 0 && ms > 0))
        return;
    // The first step can already deploy: in a game with the fleet unsent, start(2500) gives 2
    // seconds, check() returns false, and no tween may begin after that.
    const bool running = step(std::trunc(ms / 1000));
    // A new turn shows at once: the message that starts it draws a frame anyway.
    _pace->showNow();
    if (!running)
        return;
    Tweens::to(this, this, "countdown", 0.0, int(ms), 0, QEasingCurve::Linear);
    // With 20000 ms left the timer waits 5000 ms; a start with less than 15000 ms gives no
    // warning.
    if (ms >= WARNING_MS)
        _warning->start(int(ms - WARNING_MS));
}

void GroupTimerDigits::stop()
{
    Tweens::killTweensOf(this);
    _warning->stop();
    _channel.stop();
}

void GroupTimerDigits::showWholeTurn()
{
    // Sets intTime without step(), so that showing the full time never runs the deployment check.
    if (!isRunning() && _time > 0)
        setIntTime(int(std::trunc(_time / 1000)));
}

bool GroupTimerDigits::step(double seconds)
{
    setObservable(this, _countdown, seconds, &GroupTimerDigits::countdownChanged);
    setIntTime(int(std::trunc(seconds)));
    return check();
}

// The automatic deployment: once, in a game, while the own fleet has not been sent. A fleet
// that finds no place is not sent, and the count-down does not try again.
bool GroupTimerDigits::check()
{
    if (SGlobal::getInstance()->state() != SGlobal::GAME || SGame::getInstance()->deployFinished()
        || _intTime >= AUTO_DEPLOY_BELOW)
        return true;
    // Stopped before deploying, so that no further step of the tween calls deploy() again.
    stop();
    if (_gShips) {
        _gShips->stopDragShips();
        _gShips->deploy();
    }
    return false;
}

void GroupTimerDigits::warn()
{
    _channel.stop();
    _channel = SSounds::getInstance()->play(SSounds::timer);
}

void GroupTimerDigits::setIntTime(int seconds)
{
    // The tween steps many times within a second; the pace hears of it only when the whole second
    // changes.
    if (setObservable(this, _intTime, seconds, &GroupTimerDigits::intTimeChanged))
        _pace->changed();
}

void GroupTimerDigits::showTime()
{
    setObservable(this, _shownTime, _intTime, &GroupTimerDigits::shownTimeChanged);
}

MovieClip* GroupTimerDigits::pace() const
{
    return _pace->clip();
}

void GroupTimerDigits::setPace(MovieClip* clip)
{
    if (_pace->setClip(clip))
        emit paceChanged();
}
