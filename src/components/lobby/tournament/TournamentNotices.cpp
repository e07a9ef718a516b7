/*
 * Answers the pop-ups' questions about the current tournament and runs their shared effects
 * through the singletons, keeping no state of its own. A leader is found by going from tournament
 * id to top to slot on every call, so two calls may give different answers.
 */
#include "components/lobby/tournament/TournamentNotices.h"

#include "ISoc.h"
#include "components/CC.h"
#include "components/popups/SPopUps.h"
#include "connections/servers/STops.h"
#include "connections/servers/Top.h"
#include "connections/servers/TopItem.h"
#include "global/SGlobal.h"
#include "global/SSocials.h"
#include "locals/SLocals.h"
#include "sounds/SSounds.h"
#include "TidewardenProfile.h"
#include "tournament/STournament.h"
#include "userinfo/UserInfoGorm.h"

namespace TournamentNotices {

TopItem* leader(int place)
{
    // An id of 0 means no tournament, so no top is asked for. A player in place 2 with a score of
    // 0 counts as no leader.
    const int id = STournament::getInstance()->id();
    const Top* top = id != 0 ? STops::getInstance()->getTop(id) : nullptr;
    TopItem* slot = top ? top->getItemByPlace(place) : nullptr;
    return slot && slot->userInfo() && slot->money() > 0 ? slot : nullptr;
}

UserInfoGorm* leaderPlayer(int place)
{
    const TopItem* slot = leader(place);
    return slot ? slot->userInfo() : nullptr;
}

void post(const QString& message, const QString& picture)
{
    const TidewardenProfile* profile = TidewardenProfile::getInstance();
    const QString description = SLocals::replacePlaceholders(text("wallPostDescription"),
                                                             {{QStringLiteral("_gameName"), profile->gameName()}});
    SGlobal::getInstance()->goNormalScreen();
    SSocials::getInstance()->wallPost(message, picture, text("socialPostConfirm"), profile->appURL(), profile->gameName(),
                                      description);
}

bool mayReopen()
{
    // All three conditions have to hold; a tournament window already queued rules out a second
    // one.
    return !SPopUps::getInstance()->hasClass(CC::GroupTournament) && STournament::getInstance()->id() != 0
           && SGlobal::getInstance()->state() == SGlobal::LOBBY;
}

void playClick()
{
    SSounds::getInstance()->play(SSounds::click);
}

void playCancel()
{
    SSounds::getInstance()->play(SSounds::clickCancel);
}

QString text(const char* key)
{
    // The key is read as Latin-1, so characters outside that set would be misread.
    return SLocals::getInstance()->text(QString::fromLatin1(key));
}

QString localName(const QString& name)
{
    return SLocals::getInstance()->getFromJSON(name).toString();
}

QString plural(const char* base, double n)
{
    // Gives the word for n without the number, so callers fill in the two separately.
    return SLocals::getInstance()->suffix(QString::fromLatin1(base), n);
}

}
