/*
 * Hands the current friend of an InvitableFriendTaker to the button and passes its change signal
 * on as its own.
 */
#include "components/tops/ButtonTopInviteSkin.h"

#include "components/invitefriends/InvitableFriendTaker.h"

ButtonTopInviteSkin::ButtonTopInviteSkin(QObject* parent)
    : QObject(parent), _friend(new InvitableFriendTaker(ROTATION_MS, this))
{
    connect(_friend, &InvitableFriendTaker::userInfoChanged, this, &ButtonTopInviteSkin::userInfoChanged);
}

UserInfo* ButtonTopInviteSkin::userInfo() const
{
    return _friend->userInfo();
}

bool ButtonTopInviteSkin::isRotating() const
{
    return _friend->isRotating();
}

void ButtonTopInviteSkin::onInitialize()
{
    // Later calls do nothing, so showing the button again does not start the taker twice.
    if (_initialized)
        return;
    _initialized = true;
    _friend->start();
}

void ButtonTopInviteSkin::updateUserInfo()
{
    _friend->updateUserInfo();
}
