#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class InvitableFriendTaker;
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

    UserInfo* userInfo() const;
    // A click on the picture, the avatar or either label.
    Q_INVOKABLE void click();
    bool isRotating() const;

signals:
    void userInfoChanged();

protected:
    void componentComplete() override;

private:
    InvitableFriendTaker* _friend;
};
