/*
 * Whether set off by the timer, by start() or by a list update, the change runs through
 * updateUserInfo(), which asks the social layer for its next friend and signals when that differs
 * from the one shown.
 */
#include "components/invitefriends/InvitableFriendTaker.h"

#include "ISoc.h"
#include "SocEvent.h"
#include "global/ObjectListModel.h"
#include "global/SSocials.h"
#include "logs/Guard.h"
#include "platform/Clock.h"
#include "userinfo/UserInfo.h"

InvitableFriendTaker::InvitableFriendTaker(int periodMs, QObject* parent) : QObject(parent), _rotation(new Timer(this))
{
    _rotation->setInterval(periodMs);
    connect(_rotation, &Timer::timeout, this, [this] { guarded("InvitableFriendTaker.rotate", [this] { updateUserInfo(); }); });
}

void InvitableFriendTaker::start()
{
    _rotation->start();
    ISoc* soc = SSocials::getInstance();
    if (soc->arInvitableFriendsUserInfo()->count() > 0) {
        updateUserInfo();
        return;
    }
    // The subscription outlasts stop(), so a second start on an empty list must not connect again:
    // two connections would take two friends at each update.
    if (_subscribed)
        return;
    _subscribed = true;
    connect(soc, &ISoc::socEvent, this, [this](const SocEvent& event) {
        guarded("InvitableFriendTaker.onSocEvent", [&] {
            if (event.type == SocEvent::UPDATE_INVITABLE_FRIENDS_USER_INFO)
                updateUserInfo();
        });
    });
}

void InvitableFriendTaker::stop()
{
    _rotation->stop();
}

bool InvitableFriendTaker::isRotating() const
{
    return _rotation->isActive();
}

void InvitableFriendTaker::updateUserInfo()
{
    UserInfo* next = SSocials::getInstance()->getNextInvitableFriendUserInfo();
    // A list of one friend can give the same record again; no signal goes out then.
    if (_userInfo == next)
        return;
    _userInfo = next;
    emit userInfoChanged();
}
