#pragma once

#include <QObject>
#include <QPointer>

class Timer;
class UserInfo;

// One taker of the social layer's invitable friends, which all takers share in turn: it shows one
// friend at a time and takes the next at every period. Started on an empty list, it waits for the
// list and takes the next friend at every update of it from then on.
class InvitableFriendTaker : public QObject
{
    Q_OBJECT
public:
    InvitableFriendTaker(int periodMs, QObject* parent);

    UserInfo* userInfo() const { return _userInfo; }
    void start();
    // The timer stops and counts again; the friend shown stays.
    void stop();
    bool isRotating() const;
    // Takes the next friend, none when the list is empty.
    void updateUserInfo();

signals:
    void userInfoChanged();

private:
    Timer* _rotation;
    QPointer<UserInfo> _userInfo;
    bool _subscribed = false;
};
