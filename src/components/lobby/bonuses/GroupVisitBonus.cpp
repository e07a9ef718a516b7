/*
 * Closes the granted bonus and, after OK, may go on to invite friends. Every way out runs through
 * the overridden close(), so the notification is confirmed whether or not an invitation follows.
 */
#include "components/lobby/bonuses/GroupVisitBonus.h"

#include "ISoc.h"
#include "SocState.h"
#include "global/Observable.h"
#include "global/SSocials.h"
#include "locals/SLocals.h"
#include "notifications/SNotifications.h"
#include "sounds/SSounds.h"
#include "TidewardenProfile.h"

GroupVisitBonus::GroupVisitBonus() = default;

void GroupVisitBonus::setNotificationId(int id)
{
    setObservable(this, _notificationId, id, &GroupVisitBonus::notificationIdChanged);
}

void GroupVisitBonus::ok()
{
    SSounds::getInstance()->play(SSounds::click);
    // Closing first confirms the notification even when the social state is too low to invite.
    close();
    if (SSocials::getInstance()->state() >= SocState::INITIALIZING)
        inviteFriends();
}

void GroupVisitBonus::close()
{
    // The initial -1 stands for no notification; 0 counts as a real id.
    if (_notificationId >= 0)
        SNotifications::getInstance()->confirm(_notificationId);
    VisitBonusPopUp::close();
}

// Runs after close() and, being static, needs nothing from the pop-up.
void GroupVisitBonus::inviteFriends()
{
    const SLocals* locals = SLocals::getInstance();
    const QString title = SLocals::replacePlaceholders(locals->text(QStringLiteral("socialInviteFriendsTitle")),
                                                       {{QStringLiteral("_gameName"), TidewardenProfile::getInstance()->gameName()}});
    SSocials::getInstance()->showInviteFriend(title, locals->text(QStringLiteral("socialInviteFriendsText")),
                                              QStringLiteral("all"));
}

QString GroupVisitBonus::labelButton() const
{
    return SLocals::getInstance()->text(QStringLiteral("buttonInviteFriendVisitBonus"));
}
