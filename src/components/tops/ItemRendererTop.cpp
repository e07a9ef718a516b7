/*
 * Opens the profile of the row's player on click, if any.
 */
#include "components/tops/ItemRendererTop.h"

#include "global/SGlobal.h"
#include "userinfo/UserInfoGorm.h"

void ItemRendererTop::click()
{
    if (item() && item()->userInfo())
        SGlobal::getInstance()->showUserInfo(item()->userInfo());
}
