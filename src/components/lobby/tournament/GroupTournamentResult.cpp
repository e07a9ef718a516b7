/*
 * Carries a tournament result from the setters to the texts, and from a button to the confirmed
 * notification and the wall post. Subclasses supply wording and picture; closing and posting are
 * done here.
 */
#include "components/lobby/tournament/GroupTournamentResult.h"

#include "components/lobby/tournament/TournamentNotices.h"
#include "components/popups/SPopUps.h"
#include "global/Observable.h"
#include "notifications/SNotifications.h"

GroupTournamentResult::GroupTournamentResult()
{
    setWidth(DESIGN_WIDTH);
    setHeight(DESIGN_HEIGHT);
}

// Defined in this source file because its callers are the setters below. They share fieldsChanged,
// which the text properties also notify with, so a changed field makes QML read the texts again.
template <class T>
void GroupTournamentResult::setField(T& field, const T& value)
{
    setObservable(this, field, value, &GroupTournamentResult::fieldsChanged);
}

void GroupTournamentResult::setNotificationId(int id)
{
    setField(_notificationId, id);
}

void GroupTournamentResult::setTournamentName(const QString& name)
{
    setField(_tournamentName, name);
}

void GroupTournamentResult::setPlace(int place)
{
    setField(_place, place);
}

void GroupTournamentResult::setParticipantCount(int count)
{
    setField(_participantCount, count);
}

QString GroupTournamentResult::localName() const
{
    return TournamentNotices::localName(_tournamentName);
}

void GroupTournamentResult::clickOk()
{
    TournamentNotices::playClick();
    // Closing first takes this pop-up out of the queue and confirms its notification before the
    // post leaves full screen, which empties that queue.
    close();
    postWall();
}

void GroupTournamentResult::clickClose()
{
    TournamentNotices::playCancel();
    close();
}

void GroupTournamentResult::keyEscape()
{
    clickClose();
}

void GroupTournamentResult::close()
{
    if (_closed)
        return;
    // Set first, so a repeated or nested close() neither confirms nor removes again.
    _closed = true;
    if (_notificationId >= 0)
        SNotifications::getInstance()->confirm(_notificationId);
    SPopUps::getInstance()->remove(this);
}

void GroupTournamentResult::postWall()
{
    TournamentNotices::post(wallPostMessage(), postPicture());
}
