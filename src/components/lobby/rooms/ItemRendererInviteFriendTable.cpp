#include "components/lobby/rooms/ItemRendererInviteFriendTable.h"

#include "ISoc.h"
#include "SocEvent.h"
#include "global/ObjectListModel.h"
#include "global/SSocials.h"
#include "locals/SLocals.h"
#include "logs/Guard.h"
#include "platform/Clock.h"
#include "sounds/SSounds.h"
#include "TidewardenProfile.h"
#include "userinfo/UserInfo.h"

ItemRendererInviteFriendTable::ItemRendererInviteFriendTable(QQuickItem* parent)
    : QQuickItem(parent),
      _rotation(new Timer(this))
{
    _rotation->setInterval(ROTATION_MS);
    connect(_rotation, &Timer::timeout, this, [this] { guarded("ItemRendererInviteFriendTable.rotate", [this] { showNext(); }); });
}

void ItemRendererInviteFriendTable::componentComplete()
{
    QQuickItem::componentComplete();
    _rotation->start();
    ISoc* soc = SSocials::getInstance();
    if (soc->arInvitableFriendsUserInfo()->count() > 0) {
        showNext();
        return;
    }
    connect(soc, &ISoc::socEvent, this, [this](const SocEvent& event) {
        guarded("ItemRendererInviteFriendTable.onSocEvent", [&] {
            if (event.type == SocEvent::UPDATE_INVITABLE_FRIENDS_USER_INFO)
                showNext();
        });
    });
}

bool ItemRendererInviteFriendTable::isRotating() const
{
    return _rotation->isActive();
}

void ItemRendererInviteFriendTable::showNext()
{
    setUserInfo(SSocials::getInstance()->getNextInvitableFriendUserInfo());
}

void ItemRendererInviteFriendTable::setUserInfo(UserInfo* userInfo)
{
    if (_userInfo == userInfo)
        return;
    _userInfo = userInfo;
    emit userInfoChanged();
}

void ItemRendererInviteFriendTable::click()
{
    SSounds::getInstance()->play(SSounds::click);
    const SLocals* locals = SLocals::getInstance();
    const QString title = SLocals::replacePlaceholders(locals->text(QStringLiteral("socialInviteFriendsTitle")),
                                                       {{QStringLiteral("_gameName"), TidewardenProfile::getInstance()->gameName()}});
    SSocials::getInstance()->showInviteFriend(title, locals->text(QStringLiteral("socialInviteFriendsText")),
                                              _userInfo ? _userInfo->socId() : QString(), true);
}
