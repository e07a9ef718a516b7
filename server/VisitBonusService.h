#pragma once

#include <QDate>
#include <QHash>
#include <QJsonArray>

class Account;
class NotificationIds;
class ServerDay;
class Session;

// The daily visit bonus: at a player's first sign-in of a server day the series of days goes on
// (a day missed starts it again; past its last day it stays there), the chips of the day reached
// are credited, and the player is told "visitBonus" and its new purse.
class VisitBonusService
{
public:
    // The chips of each day of the series; no lottery tickets on this server.
    static const QList<int> CHIPS_PER_DAY;

    VisitBonusService(const ServerDay& day, NotificationIds& notifications);

    void signedIn(Session& player);

private:
    struct Visits
    {
        QDate last;
        int day = 0;
    };

    int dayReached(Visits& visits, const QDate& today) const;
    static QJsonArray numbers(const QList<int>& values);

    const ServerDay& _day;
    NotificationIds& _notifications;
    QHash<qint64, Visits> _visits;
};
