/*
 * Builds the texts of the no-prize result pop-up from the fields its base class holds, and takes
 * the three leaders from the live top instead. Each text is made anew on every read, so place,
 * participant count and tournament name have to be set before it is shown or posted.
 */
#include "components/lobby/tournament/GroupTournamentFinished.h"

#include "components/lobby/tournament/TournamentNotices.h"
#include "locals/SLocals.h"
#include "TidewardenProfile.h"
#include "userinfo/UserInfoGorm.h"

using namespace TournamentNotices;

// Null while place 1 holds no player with a score above 0, or while there is no tournament. The
// property is CONSTANT, so QML bindings are not told of later changes in the top.
UserInfoGorm* GroupTournamentFinished::leader1() const
{
    return leaderPlayer(1);
}

UserInfoGorm* GroupTournamentFinished::leader2() const
{
    return leaderPlayer(2);
}

UserInfoGorm* GroupTournamentFinished::leader3() const
{
    return leaderPlayer(3);
}

QString GroupTournamentFinished::title() const
{
    // The qualifier is needed: inside the class the member text() hides the namespace's text(key).
    return TournamentNotices::text("popUpTournamentFinishedTitle");
}

QString GroupTournamentFinished::text() const
{
    return SLocals::replacePlaceholders(TournamentNotices::text("popUpTournamentFinishedText"),
                                        {{QStringLiteral("_name"), localName()},
                                         {QStringLiteral("_place"), QString::number(place())},
                                         {QStringLiteral("_numParticipants"), QString::number(beaten())},
                                         {QStringLiteral("_participants"), plural("participant", beaten())}});
}

QString GroupTournamentFinished::resultText() const
{
    return {};
}

QString GroupTournamentFinished::wallPostMessage() const
{
    // Posts use their own count, not the one text() shows: place 4 of 10 gives 10 * 2 - 4 = 16
    // here and 6 there.
    const int others = beatenInPost();
    return SLocals::replacePlaceholders(TournamentNotices::text("socialPostWinTournamentFinished"),
                                        {{QStringLiteral("_place"), QString::number(place())},
                                         {QStringLiteral("_name"), localName()},
                                         {QStringLiteral("_numParticipants"), QString::number(others)},
                                         {QStringLiteral("_participants"), plural("participant", others)},
                                         {QStringLiteral("_gameName"), TidewardenProfile::getInstance()->gameName()}});
}

void GroupTournamentFinished::keyEnter()
{
    playClick();
    // Here the post goes out before the pop-up closes, while clickOk() closes first.
    postWall();
    close();
}

QString GroupTournamentFinished::postPicture() const
{
    return TidewardenProfile::getInstance()->postIconTournamentFinished();
}
