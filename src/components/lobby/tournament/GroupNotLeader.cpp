/*
 * Supplies the texts and actions of the notice for dropping out of the top three, with the
 * player's current place and points filled into localized lines.
 */
#include "components/lobby/tournament/GroupNotLeader.h"

#include "components/lobby/tournament/TournamentNotices.h"
#include "lobby/SLobby.h"
#include "locals/SLocals.h"
#include "userinfo/UserInfoGorm.h"

using namespace TournamentNotices;

QString GroupNotLeader::title() const
{
    return TournamentNotices::text("popUpNotLeaderTitle");
}

QString GroupNotLeader::text() const
{
    return TournamentNotices::text("popUpNotLeaderText");
}

QString GroupNotLeader::placeText() const
{
    return SLocals::replacePlaceholders(TournamentNotices::text("popUpNotLeaderTextPlace"),
                                        {{QStringLiteral("_place"),
                                          QString::number(SLobby::getInstance()->userInfo()->tournamentPlace())}});
}

QString GroupNotLeader::pointsText() const
{
    return withPoints(TournamentNotices::text("popUpNotLeaderTextPoints"));
}

void GroupNotLeader::clickOk()
{
    playClick();
    close();
    reopen();
}

// Closes with the cancel sound and without reopen(), unlike clickOk().
void GroupNotLeader::keyEscape()
{
    playCancel();
    close();
}

// Shows the clicked leader after closing and does not call reopen() afterwards.
void GroupNotLeader::clickAvatar(int place)
{
    playClick();
    close();
    showLeader(place);
}

void GroupNotLeader::openTournament()
{
    SLobby::getInstance()->showTournament();
}
