/*
 * Supplies the texts and actions of the notice for reaching the top three, on top of the shared
 * leaders pop-up. OK and Enter both post to the wall and reopen, while a click on an avatar shows
 * that leader before reopening. The post is built from the tournament's name, the player's place
 * and the game's name.
 */
#include "components/lobby/tournament/GroupBecomeLeader.h"

#include "components/lobby/tournament/GroupTournament.h"
#include "components/lobby/tournament/TournamentNotices.h"
#include "components/popups/SPopUps.h"
#include "lobby/SLobby.h"
#include "locals/SLocals.h"
#include "TidewardenProfile.h"
#include "tournament/STournament.h"
#include "userinfo/UserInfoGorm.h"

using namespace TournamentNotices;

QString GroupBecomeLeader::title() const
{
    return TournamentNotices::text("popUpBecomeLeaderTitle");
}

QString GroupBecomeLeader::text() const
{
    return TournamentNotices::text("popUpBecomeLeaderText");
}

QString GroupBecomeLeader::pointsText() const
{
    return withPoints(TournamentNotices::text("popUpBecomeLeaderTextPoints"));
}

QString GroupBecomeLeader::wallPostMessage() const
{
    const STournament* tournament = STournament::getInstance();
    // Id 0 means there is no tournament, so there is no name to put in the message.
    if (tournament->id() == 0)
        return {};
    return SLocals::replacePlaceholders(
        TournamentNotices::text("socialPostBecomeLeader"),
        {{QStringLiteral("_name"), localName(tournament->name())},
         {QStringLiteral("_place"), QString::number(SLobby::getInstance()->userInfo()->tournamentPlace())},
         {QStringLiteral("_gameName"), TidewardenProfile::getInstance()->gameName()}});
}

void GroupBecomeLeader::postWall()
{
    if (STournament::getInstance()->id() != 0)
        post(wallPostMessage(), TidewardenProfile::getInstance()->postIconBecomeLeader());
}

void GroupBecomeLeader::clickOk()
{
    playClick();
    // Members are still called after close(), so closing must not destroy the pop-up on the spot.
    close();
    postWall();
    reopen();
}

void GroupBecomeLeader::keyEscape()
{
    clickClose();
}

void GroupBecomeLeader::keyEnter()
{
    playClick();
    postWall();
    close();
    reopen();
}

void GroupBecomeLeader::clickAvatar(int place)
{
    playClick();
    close();
    showLeader(place);
    reopen();
}

// Pushes a new tournament window directly instead of asking the lobby to show it.
void GroupBecomeLeader::openTournament()
{
    SPopUps::getInstance()->push(new GroupTournament());
}
