#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class UserInfo;

// One row of the invite pop-up: a friend's picture and name, and the tick through which the
// player picks that friend. Its look is ItemRendererFriend.qml.
class ItemRendererFriend : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ItemRendererFriendBase)
    Q_PROPERTY(UserInfo* userInfo READ userInfo WRITE setUserInfo NOTIFY userInfoChanged)
public:
    explicit ItemRendererFriend(QQuickItem* parent = nullptr);

    UserInfo* userInfo() const { return _userInfo; }
    void setUserInfo(UserInfo* userInfo);
    // The row's check box.
    Q_INVOKABLE void tick(bool selected);

signals:
    void userInfoChanged();

private:
    QPointer<UserInfo> _userInfo;
};
