#pragma once

#include "components/popups/PopUp.h"

#include <QPointer>

class UserInfoGorm;

// The player profile pop-up, for now showing the player's name and picture, and for another
// player the Duel button that challenges them.
class GroupUserInfo : public PopUp
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GroupUserInfoBase)
    QML_UNCREATABLE("Pop-ups are made by those who open them.")
    Q_CLASSINFO("view", "components/userinfo/GroupUserInfo.qml")
    Q_PROPERTY(UserInfoGorm* userInfo READ userInfo WRITE setUserInfo NOTIFY userInfoChanged)
    Q_PROPERTY(bool canDuel READ canDuel NOTIFY userInfoChanged)
public:
    static constexpr double DESIGN_WIDTH = 360;
    static constexpr double DESIGN_HEIGHT = 300;

    GroupUserInfo();

    UserInfoGorm* userInfo() const { return _userInfo; }
    void setUserInfo(UserInfoGorm* userInfo);
    // Whether the player shown is someone else.
    bool canDuel() const;

    // The close button or Escape.
    Q_INVOKABLE void clickClose();
    // Closes the profile and opens the duel invitation for the player shown.
    Q_INVOKABLE void clickDuel();

signals:
    void userInfoChanged();

private:
    QPointer<UserInfoGorm> _userInfo;
};
