/*
 * Holds the friend that a row shows and writes the row's tick straight into that friend's record,
 * without a copy here.
 */
#include "components/invitefriends/ItemRendererFriend.h"

#include "userinfo/UserInfo.h"

ItemRendererFriend::ItemRendererFriend(QQuickItem* parent) : QQuickItem(parent)
{
}

void ItemRendererFriend::setUserInfo(UserInfo* userInfo)
{
    if (_userInfo == userInfo)
        return;
    _userInfo = userInfo;
    emit userInfoChanged();
}

void ItemRendererFriend::tick(bool selected)
{
    // The pointer turns null when the friend is deleted.
    if (_userInfo)
        _userInfo->setSelected(selected);
}
