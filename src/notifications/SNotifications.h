#pragma once

#include <QObject>
#include <QSet>

// Shows each server notification id at most once per run and acknowledges it at most once with
// "notificationReceived".
class SNotifications : public QObject
{
    Q_OBJECT
public:
    static SNotifications* getInstance();

    // True the first time; afterwards false, and the id is acknowledged at once.
    bool show(int id);
    void confirm(int id);

private:
    SNotifications() = default;
    QSet<int> _shown;
    QSet<int> _acknowledged;
};
