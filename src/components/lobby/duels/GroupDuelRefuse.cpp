/*
 * Closes the notice through a single-shot timer, started by shown().
 */
#include "components/lobby/duels/GroupDuelRefuse.h"

#include "logs/Guard.h"
#include "platform/Clock.h"

GroupDuelRefuse::GroupDuelRefuse() : DuelNotice("popUpDuelRefuseText"), _closeTimer(new Timer(this))
{
    _closeTimer->setSingleShot(true);
    _closeTimer->setInterval(CLOSE_AFTER_MS);
    connect(_closeTimer, &Timer::timeout, this, [this] { guarded("GroupDuelRefuse.closeTimer", [this] { close(); }); });
}

bool GroupDuelRefuse::isCloseTimerRunning() const
{
    return _closeTimer->isActive();
}

void GroupDuelRefuse::shown()
{
    _closeTimer->start();
}

void GroupDuelRefuse::afterClose()
{
    // afterClose() follows every way of closing, so a notice closed by hand leaves no timer
    // running.
    _closeTimer->stop();
}
