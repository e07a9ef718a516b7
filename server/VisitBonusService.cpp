/*
 * Keeps, per user id and in memory, the date of the last counted visit and the day reached in the
 * series. signedIn() stops at a second visit on the same date; otherwise dayReached() moves the
 * record on, and the day it returns picks the chips.
 */
#include "VisitBonusService.h"

#include "Account.h"
#include "Messages.h"
#include "NotificationIds.h"
#include "ServerDay.h"
#include "Session.h"

#include <QDebug>

const QList<int> VisitBonusService::CHIPS_PER_DAY{100, 200, 300, 400, 500, 750, 1000};

VisitBonusService::VisitBonusService(const ServerDay& day, NotificationIds& notifications)
    : _day(day)
    , _notifications(notifications)
{
}

void VisitBonusService::signedIn(Session& player)
{
    Account& account = player.account();
    // A first visit creates an entry with an invalid date, which differs from today and so starts
    // at day 1.
    Visits& visits = _visits[account.userId()];
    const QDate today = _day.today();
    if (visits.last == today)
        return;
    const int day = dayReached(visits, today);
    const int chips = CHIPS_PER_DAY.at(day - 1);
    account.addMoney(chips);
    const QJsonArray params{_notifications.next(), 0, day, numbers(CHIPS_PER_DAY),
                            numbers(QList<int>(CHIPS_PER_DAY.size(), 0)), 0, 0, 0};
    player.send(Messages::push("visitBonus", params));
    player.send(Messages::push("updateMoney", QJsonArray{account.mainPurse()}));
    qInfo().noquote() << "visit bonus of day" << day << "to" << account.userId() << ":" << chips << "chips";
}

int VisitBonusService::dayReached(Visits& visits, const QDate& today) const
{
    const bool nextDay = visits.last.isValid() && visits.last.addDays(1) == today;
    // Day 7 is the last: min(8, 7) stays 7, worth 1000 chips.
    visits.day = nextDay ? std::min(visits.day + 1, int(CHIPS_PER_DAY.size())) : 1;
    visits.last = today;
    return visits.day;
}

QJsonArray VisitBonusService::numbers(const QList<int>& values)
{
    QJsonArray array;
    for (const int value : values)
        array.append(value);
    return array;
}
