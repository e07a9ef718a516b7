#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class InvitableFriendTaker;
#include "userinfo/UserInfo.h"

// What the tops panel's invite button shows: one invitable friend at a time, the next every
// ROTATION_MS for the whole run. Its look is ButtonTopInviteSkin.qml.
class ButtonTopInviteSkin : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonTopInviteSkinBase)
    QML_UNCREATABLE("Made with the tops panel.")
    Q_PROPERTY(UserInfo* userInfo READ userInfo NOTIFY userInfoChanged)
public:
    static constexpr int ROTATION_MS = 30000;

    explicit ButtonTopInviteSkin(QObject* parent = nullptr);

    UserInfo* userInfo() const;
    bool isRotating() const;
    // Once, when the button is first shown.
    Q_INVOKABLE void onInitialize();
    void updateUserInfo();

signals:
    void userInfoChanged();

private:
    InvitableFriendTaker* _friend;
    bool _initialized = false;
};
