/*
 * Leaves the choice and rotation of friends to an InvitableFriendTaker and relays its change
 * signal, so the cell keeps no copy of the friend. Rotation begins in componentComplete() and ends
 * when the cell leaves its scene.
 */
#include "components/tops/ItemRendererTopInvite.h"

#include "TidewardenProfile.h"
#include "components/CC.h"
#include "components/invitefriends/InvitableFriendTaker.h"
#include "components/popups/SPopUps.h"
#include "global/SSocials.h"
#include "userinfo/UserInfo.h"

ItemRendererTopInvite::ItemRendererTopInvite(QQuickItem* parent)
    : TopCell(parent), _friend(new InvitableFriendTaker(ROTATION_MS, this))
{
    connect(_friend, &InvitableFriendTaker::userInfoChanged, this, &ItemRendererTopInvite::userInfoChanged);
}

UserInfo* ItemRendererTopInvite::userInfo() const
{
    return _friend->userInfo();
}

bool ItemRendererTopInvite::isRotating() const
{
    return _friend->isRotating();
}

void ItemRendererTopInvite::updateUserInfo()
{
    _friend->updateUserInfo();
}

void ItemRendererTopInvite::componentComplete()
{
    TopCell::componentComplete();
    onInitialize();
}

void ItemRendererTopInvite::onInitialize()
{
    _friend->start();
}

// A cell taken off the scene stops rotating; the friend it shows stays.
void ItemRendererTopInvite::itemChange(ItemChange change, const ItemChangeData& value)
{
    TopCell::itemChange(change, value);
    // Qt reports both entering and leaving a scene with this change; the window is null only on
    // leaving.
    if (change == ItemSceneChange && !value.window)
        onRemove();
}

void ItemRendererTopInvite::onRemove()
{
    _friend->stop();
}

void ItemRendererTopInvite::click()
{
    if (TidewardenProfile::getInstance()->hooks().showInviteFriend)
        SPopUps::getInstance()->removeByClass(CC::GroupShop);
    // With no friend to show, the invitation is still made, with a null id.
    SSocials::inviteFriends(userInfo() ? userInfo()->socId() : QString());
}
