#pragma once

#include "components/lobby/bonuses/VisitBonusPopUp.h"

// The daily visit bonus that the server has granted. Every close acknowledges its notification;
// OK leads on to the invitation of friends once the social network has been started.
class GroupVisitBonus : public VisitBonusPopUp
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_CLASSINFO("view", "components/lobby/bonuses/GroupVisitBonus.qml")
    Q_PROPERTY(int notificationId READ notificationId WRITE setNotificationId NOTIFY notificationIdChanged)
public:
    GroupVisitBonus();

    int notificationId() const { return _notificationId; }
    void setNotificationId(int id);

    Q_INVOKABLE void ok() override;
    QString labelButton() const override;
    Q_INVOKABLE void close() override;

signals:
    void notificationIdChanged();

private:
    static void inviteFriends();

    int _notificationId = -1;
};
