/*
 * Shows the invitable friend supplied by a rotating taker and opens the invitation for that friend
 * on a click. The taker holds both the current friend and the timing, so this item keeps no copy
 * and only passes on its change signal.
 */
#include "components/lobby/rooms/ItemRendererInviteFriendTable.h"

#include "ISoc.h"
#include "components/invitefriends/InvitableFriendTaker.h"
#include "global/SSocials.h"
#include "locals/SLocals.h"
#include "sounds/SSounds.h"
#include "TidewardenProfile.h"
#include "userinfo/UserInfo.h"

ItemRendererInviteFriendTable::ItemRendererInviteFriendTable(QQuickItem* parent)
    : QQuickItem(parent),
      _friend(new InvitableFriendTaker(ROTATION_MS, this))
{
    connect(_friend, &InvitableFriendTaker::userInfoChanged, this, &ItemRendererInviteFriendTable::userInfoChanged);
}

void ItemRendererInviteFriendTable::componentComplete()
{
    // The base call comes first, as Qt requires; starting here and not in the constructor lets QML
    // finish setting up the item before friends are taken.
    QQuickItem::componentComplete();
    _friend->start();
}

UserInfo* ItemRendererInviteFriendTable::userInfo() const
{
    return _friend->userInfo();
}

bool ItemRendererInviteFriendTable::isRotating() const
{
    return _friend->isRotating();
}

void ItemRendererInviteFriendTable::click()
{
    SSounds::getInstance()->play(SSounds::click);
    const SLocals* locals = SLocals::getInstance();
    const QString title = SLocals::replacePlaceholders(locals->text(QStringLiteral("socialInviteFriendsTitle")),
                                                       {{QStringLiteral("_gameName"), TidewardenProfile::getInstance()->gameName()}});
    // With no friend at hand the social id is an empty string, so the call is made without
    // dereferencing a null user.
    SSocials::getInstance()->showInviteFriend(title, locals->text(QStringLiteral("socialInviteFriendsText")),
                                              userInfo() ? userInfo()->socId() : QString(), true);
}
