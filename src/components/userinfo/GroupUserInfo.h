#pragma once

#include "components/popups/PopUp.h"

#include <QPointer>

class UserInfoGorm;

// The player profile pop-up, for now showing the player's name and picture.
class GroupUserInfo : public PopUp
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_CLASSINFO("view", "components/userinfo/GroupUserInfo.qml")
    Q_PROPERTY(UserInfoGorm* userInfo READ userInfo WRITE setUserInfo NOTIFY userInfoChanged)
public:
    static constexpr double DESIGN_WIDTH = 360;
    static constexpr double DESIGN_HEIGHT = 300;

    GroupUserInfo();

    UserInfoGorm* userInfo() const { return _userInfo; }
    void setUserInfo(UserInfoGorm* userInfo);

    // The close button or Escape.
    Q_INVOKABLE void clickClose();

signals:
    void userInfoChanged();

private:
    QPointer<UserInfoGorm> _userInfo;
};
