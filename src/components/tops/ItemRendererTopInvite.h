#pragma once

#include "components/tops/TopCell.h"

class InvitableFriendTaker;
#include "userinfo/UserInfo.h"

// The cell of an empty row, of the tops strip and of the gifts tab's recipients: it shows one
// invitable friend at a time, the next every ROTATION_MS, and a click invites the friend shown
// (closing the shop first). The row it stands for plays no part.
class ItemRendererTopInvite : public TopCell
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ItemRendererTopInviteBase)
    Q_PROPERTY(UserInfo* userInfo READ userInfo NOTIFY userInfoChanged)
public:
    static constexpr int ROTATION_MS = 60000;

    explicit ItemRendererTopInvite(QQuickItem* parent = nullptr);

    UserInfo* userInfo() const;
    bool isRotating() const;
    void updateUserInfo();

signals:
    void userInfoChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void click() override;

private:
    void onInitialize();
    void onRemove();

    InvitableFriendTaker* _friend;
};
