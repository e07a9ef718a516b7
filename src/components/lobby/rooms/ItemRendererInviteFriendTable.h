#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class Timer;
class UserInfo;

// The row of the tables list that invites a social-network friend: it shows one invitable friend
// at a time, the next one every 30 s, and a click invites the friend shown. Its look is
// ItemRendererInviteFriendTable.qml.
class ItemRendererInviteFriendTable : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ItemRendererInviteFriendTableBase)
    Q_PROPERTY(UserInfo* userInfo READ userInfo NOTIFY userInfoChanged)
public:
    static constexpr int ROTATION_MS = 30000;

    explicit ItemRendererInviteFriendTable(QQuickItem* parent = nullptr);

    UserInfo* userInfo() const { return _userInfo; }
    // A click on the picture, the avatar or either label.
    Q_INVOKABLE void click();
    bool isRotating() const;

signals:
    void userInfoChanged();

protected:
    void componentComplete() override;

private:
    void showNext();
    void setUserInfo(UserInfo* userInfo);

    Timer* _rotation;
    QPointer<UserInfo> _userInfo;
};
