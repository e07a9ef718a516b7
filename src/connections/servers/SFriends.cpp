#include "connections/servers/SFriends.h"

#include "connections/servers/STops.h"
#include "connections/servers/Top.h"

#include <QJSEngine>
#include <stdexcept>

SFriends* SFriends::getInstance()
{
    static SFriends* instance = new SFriends();
    return instance;
}

SFriends* SFriends::create(QQmlEngine*, QJSEngine*)
{
    QJSEngine::setObjectOwnership(getInstance(), QJSEngine::CppOwnership);
    return getInstance();
}

namespace {
ObjectListModel* friendsSlots()
{
    Top* top = STops::getInstance()->getTop(STops::FRIENDS_TOP_ID);
    if (!top)
        throw std::logic_error("SFriends.SFriends; !top");
    return top->acItems();
}
}

SFriends::SFriends() : _acItems(friendsSlots())
{
}
