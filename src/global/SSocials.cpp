/*
 * Passes invitations and logins to the social adapter, starting it first when its state is still
 * below INITIALIZING.
 */
#include "global/SSocials.h"

#include "ISoc.h"
#include "SocState.h"
#include "locals/SLocals.h"
#include "TidewardenProfile.h"

ISoc* SSocials::getInstance()
{
    // The profile supplies a callable, which is asked again on each call; nothing is cached here.
    return TidewardenProfile::getInstance()->CSoc()();
}

void SSocials::inviteFriends(const QString& uid, bool skipCustomDialog)
{
    ISoc* soc = getInstance();
    TidewardenProfile* profile = TidewardenProfile::getInstance();
    // This call's invitation is not kept for after the start, so the player has to invite again.
    if (soc->state() < SocState::INITIALIZING) {
        soc->init(&profile->parameters());
        return;
    }
    const SLocals* locals = SLocals::getInstance();
    const QString title = SLocals::replacePlaceholders(locals->text(QStringLiteral("socialInviteFriendsTitle")),
                                                       {{QStringLiteral("_gameName"), profile->gameName()}});
    soc->showInviteFriend(title, locals->text(QStringLiteral("socialInviteFriendsText")), uid, skipCustomDialog);
}

void SSocials::loginFB()
{
    ISoc* soc = getInstance();
    // The comparisons rely on the order of the SocState values. While the layer is still
    // initialising, or once it is logged in, neither branch runs.
    if (soc->state() < SocState::INITIALIZING)
        soc->init(&TidewardenProfile::getInstance()->parameters());
    else if (soc->state() >= SocState::INITIALIZED && soc->state() < SocState::LOGGED)
        soc->login();
}
