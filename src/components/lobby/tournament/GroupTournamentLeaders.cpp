/*
 * Gives the leader pop-ups their avatars, score text and closing steps, while subclasses supply
 * the wording and openTournament(). Leaders are looked up in the current top on each read and not
 * cached here.
 */
#include "components/lobby/tournament/GroupTournamentLeaders.h"

#include "components/lobby/tournament/TournamentNotices.h"
#include "components/popups/SPopUps.h"
#include "global/SGlobal.h"
#include "lobby/SLobby.h"
#include "locals/SLocals.h"
#include "userinfo/UserInfoGorm.h"

GroupTournamentLeaders::GroupTournamentLeaders()
{
    setWidth(DESIGN_WIDTH);
    setHeight(DESIGN_HEIGHT);
}

UserInfoGorm* GroupTournamentLeaders::imageTop1() const
{
    return TournamentNotices::leaderPlayer(1);
}

UserInfoGorm* GroupTournamentLeaders::imageTop2() const
{
    return TournamentNotices::leaderPlayer(2);
}

UserInfoGorm* GroupTournamentLeaders::imageTop3() const
{
    return TournamentNotices::leaderPlayer(3);
}

void GroupTournamentLeaders::clickClose()
{
    TournamentNotices::playCancel();
    close();
    // close() alone does not bring the tournament window back, so a subclass that wants this on
    // another way out has to call reopen() itself.
    reopen();
}

void GroupTournamentLeaders::close()
{
    if (_closed)
        return;
    // Set before remove(), so a close() called during the removal returns at once. Nothing resets
    // it: an instance closes one time.
    _closed = true;
    SPopUps::getInstance()->remove(this);
}

void GroupTournamentLeaders::reopen()
{
    if (TournamentNotices::mayReopen())
        openTournament();
}

void GroupTournamentLeaders::showLeader(int place)
{
    SGlobal::getInstance()->showUserInfo(TournamentNotices::leaderPlayer(place));
}

QString GroupTournamentLeaders::withPoints(const QString& text)
{
    // Read once, so that the number and the word form chosen for it agree.
    const int points = SLobby::getInstance()->userInfo()->tournamentMoney();
    return SLocals::replacePlaceholders(text, {{QStringLiteral("_num"), QString::number(points)},
                                               {QStringLiteral("_points"), TournamentNotices::plural("point", points)}});
}
