/*
 * Stores the group's position and visibility, each setter notifying through its own signal.
 */
#include "components/ScreenGroup.h"

#include "global/Observable.h"

void ScreenGroup::setY(double y)
{
    setObservable(this, _y, y, &ScreenGroup::yChanged);
}

void ScreenGroup::setVisible(bool visible)
{
    setObservable(this, _visible, visible, &ScreenGroup::visibleChanged);
}
