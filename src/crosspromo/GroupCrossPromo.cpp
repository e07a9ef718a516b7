/*
 * Ties the picture's time on screen to its visibility: showing it starts a single-shot timer,
 * hiding it stops the timer, and a timeout hides it the way the close button does.
 */
#include "crosspromo/GroupCrossPromo.h"

#include "TidewardenProfile.h"
#include "global/Observable.h"
#include "logs/Guard.h"
#include "platform/Browser.h"
#include "platform/Clock.h"

GroupCrossPromo::GroupCrossPromo(QObject* parent) : ScreenGroup(parent), _hide(new Timer(this))
{
    setVisible(false);
    _hide->setSingleShot(true);
    connect(_hide, &Timer::timeout, this, [this] { guarded("GroupCrossPromo.hide", [this] { setVisible(false); }); });
    connect(this, &ScreenGroup::visibleChanged, this, &GroupCrossPromo::onVisibleChanged);
}

void GroupCrossPromo::setSelectedIndex(int index)
{
    setObservable(this, _selectedIndex, index, &GroupCrossPromo::selectedIndexChanged);
}

void GroupCrossPromo::onVisibleChanged()
{
    // Closed by hand after 4 s, the picture leaves no timeout pending for the other 6 s.
    if (visible())
        _hide->start(HIDE_AFTER_MS);
    else
        _hide->stop();
}

void GroupCrossPromo::clickPicture()
{
    guarded("GroupCrossPromo.clickPicture", [] { Browser::open(TidewardenProfile::getInstance()->settings().crossPromoURL); });
}

void GroupCrossPromo::clickClose()
{
    guarded("GroupCrossPromo.clickClose", [this] { setVisible(false); });
}
