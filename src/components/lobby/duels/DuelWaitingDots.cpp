/*
 * Moves the lit index along with a repeating timer, which followShown() starts and stops.
 */
#include "components/lobby/duels/DuelWaitingDots.h"

#include "global/Observable.h"
#include "logs/Guard.h"
#include "platform/Clock.h"

DuelWaitingDots::DuelWaitingDots(QQuickItem* parent) : QQuickItem(parent), _step(new Timer(this))
{
    _step->setInterval(STEP_MS);
    connect(_step, &Timer::timeout, this, [this] { guarded("DuelWaitingDots.step", [this] { step(); }); });
}

void DuelWaitingDots::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    // Visibility and window can change independently, so both lead to the same check.
    if (change == ItemVisibleHasChanged || change == ItemSceneChange)
        followShown();
}

void DuelWaitingDots::followShown()
{
    if (window() && isVisible()) {
        if (!_step->isActive())
            _step->start();
    } else {
        _step->stop();
    }
}

void DuelWaitingDots::step()
{
    // With three dots the index runs 0, 1, 2, 0. It is kept while the timer is stopped.
    setObservable(this, _lit, (_lit + 1) % COUNT, &DuelWaitingDots::litChanged);
}
