/*
 * Builds the prize pop-up's texts from the inherited result fields plus the prize money, and plays
 * a sound when it appears. The texts are computed on read, so a setter only has to signal the
 * change for QML to fetch them again. Enter takes the same path as the OK button: click sound,
 * close, post.
 */
#include "components/lobby/tournament/GroupTournamentWin.h"

#include "components/lobby/tournament/TournamentNotices.h"
#include "locals/SLocals.h"
#include "sounds/SSounds.h"
#include "TidewardenProfile.h"

using namespace TournamentNotices;

void GroupTournamentWin::setMoney(int money)
{
    // Sends fieldsChanged itself, as the base keeps setField() private. Setting the value already
    // held, such as the initial 0, signals nothing.
    if (_money == money)
        return;
    _money = money;
    emit fieldsChanged();
}

QString GroupTournamentWin::title() const
{
    return TournamentNotices::text("popUpTournamentWinTitle");
}

QString GroupTournamentWin::text() const
{
    return SLocals::replacePlaceholders(TournamentNotices::text("popUpTournamentWinText"), {{QStringLiteral("_name"), localName()}});
}

QString GroupTournamentWin::resultText() const
{
    // The key _num is also the start of _numParticipants; the longer one is listed first here and
    // in the post. Place 2 of 20 with a prize of 500 fills in 2, 18 and 500.
    return SLocals::replacePlaceholders(TournamentNotices::text("popUpTournamentWinPrize"),
                                        {{QStringLiteral("_place"), QString::number(place())},
                                         {QStringLiteral("_numParticipants"), QString::number(beaten())},
                                         {QStringLiteral("_participants"), plural("participant", beaten())},
                                         {QStringLiteral("_num"), QString::number(_money)},
                                         {QStringLiteral("_chips"), plural("chip", _money)}});
}

QString GroupTournamentWin::wallPostMessage() const
{
    // For the same place 2 of 20 the post's count is 20 * 2 - 2 = 38, and the noun is chosen for
    // 38 too.
    const int others = beatenInPost();
    return SLocals::replacePlaceholders(TournamentNotices::text("socialPostWinTournament"),
                                        {{QStringLiteral("_numParticipants"), QString::number(others)},
                                         {QStringLiteral("_participants"), plural("participant", others)},
                                         {QStringLiteral("_place"), QString::number(place())},
                                         {QStringLiteral("_name"), localName()},
                                         {QStringLiteral("_num"), QString::number(_money)},
                                         {QStringLiteral("_chips"), plural("chip", _money)},
                                         {QStringLiteral("_gameName"), TidewardenProfile::getInstance()->gameName()}});
}

void GroupTournamentWin::keyEnter()
{
    clickOk();
}

void GroupTournamentWin::shown()
{
    SSounds* sounds = SSounds::getInstance();
    if (!sounds->disabled())
        sounds->play(SSounds::win);
}

QString GroupTournamentWin::postPicture() const
{
    return TidewardenProfile::getInstance()->postIconWinTournament();
}
