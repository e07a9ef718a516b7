#include "components/userinfo/GroupUserInfo.h"

#include "components/lobby/duels/GroupDuelInvite.h"
#include "components/popups/SPopUps.h"
#include "lobby/SLobby.h"
#include "sounds/SSounds.h"
#include "userinfo/UserInfoGorm.h"

GroupUserInfo::GroupUserInfo()
{
    setWidth(DESIGN_WIDTH);
    setHeight(DESIGN_HEIGHT);
}

void GroupUserInfo::setUserInfo(UserInfoGorm* userInfo)
{
    if (_userInfo == userInfo)
        return;
    adoptRecord(userInfo);
    _userInfo = userInfo;
    emit userInfoChanged();
}

bool GroupUserInfo::canDuel() const
{
    return _userInfo && _userInfo->uid() > 0 && _userInfo->uid() != SLobby::getInstance()->userInfo()->uid();
}

void GroupUserInfo::clickDuel()
{
    if (!canDuel())
        return;
    UserInfoGorm* player = _userInfo;
    close();
    auto* invite = new GroupDuelInvite();
    invite->setUserInfo(player);
    SPopUps::getInstance()->push(invite);
}

void GroupUserInfo::clickClose()
{
    SSounds::getInstance()->play(SSounds::clickCancel);
    close();
}
