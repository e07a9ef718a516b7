#include "components/userinfo/GroupUserInfo.h"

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
    _userInfo = userInfo;
    emit userInfoChanged();
}

void GroupUserInfo::clickClose()
{
    SSounds::getInstance()->play(SSounds::clickCancel);
    close();
}
