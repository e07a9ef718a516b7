/*
 * Declares the common base of the social adapters, with defaults that do nothing or return empty
 * values where an adapter may have nothing to offer. Subclasses move the state with setState, fill
 * the protected fields, and tell the outside through dispatch; the public getters read those same
 * fields.
 */
#pragma once

#include "ISoc.h"

#include <QStringList>

class SocState;

// What every social adapter shares: the checks of init, the state, the token, the friend lists
// and the rotation through the invitable friends. Never used by itself: it has no name.
class Soc : public ISoc
{
    Q_OBJECT
public:
    // None of these kinds is 0, the value that referrerType returns by default.
    static constexpr int REF_TYPE_INVITE = 1;
    static constexpr int REF_TYPE_WALL = 2;
    static constexpr int REF_TYPE_AD = 3;

    explicit Soc(QObject* parent = nullptr);

    QString name() const override;
    SocState* socState() const override { return _state; }
    int state() const override;
    bool initialized() const override { return _initialized; }
    bool updatedUserInfo() const override { return _updatedUserInfo; }
    QString locale() const override { return _locale; }
    QString uidReferrer() const override { return {}; }
    int referrerType() const override { return 0; }
    QString key() const override { return _key; }
    QString sessionKey() const override { return _sessionKey; }
    QStringList arFriends() const override { return _arFriends; }
    QStringList arAppUsersFriends() const override { return _arAppUsersFriends; }
    QStringList arNotAppUsersFriends() const override { return _arNotAppUsersFriends; }
    ObjectListModel* arInvitableFriendsUserInfo() const override { return _arInvitableFriendsUserInfo; }
    UserInfo* getNextInvitableFriendUserInfo() override;
    bool init(QVariantMap* parameters) override;
    bool login() override { return true; }
    void updateUserInfo() override {}
    bool updateFriends() override;
    bool showInviteFriend(const QString& message = {}, const QString& title = {}, const QString& uid = {},
                          bool skipCustomDialog = false) override;
    bool showPayment(const QVariant& info) override;
    QString getURL(const QString&) const override { return {}; }
    bool toURL(const QString& url, const QString& window = QStringLiteral("_blank")) override;
    bool wallPost(const QString& message, const QString& image = {}, const QString& confirmMessage = {},
                  const QString& links = {}, const QString& name = {}, const QString& description = {}) override;

protected:
    // Takes an int but casts it to SocState::State unchecked, so pass only enumerators of that
    // type.
    void setState(int state);
    void dispatch(const SocEvent& event) { emit socEvent(event); }
    void dispatch(const QString& type) { emit socEvent(SocEvent(type)); }
    void dispatchRefusal(const QString& type, const QString& message, int code);

    // Cleared by init on "reinit" and set by the subclass once its own start is done.
    bool _initialized = false;
    bool _updatedUserInfo = false;
    // Borrowed from the caller of init, not owned; null until an init has passed its checks.
    QVariantMap* _parameters = nullptr;
    QString _key;
    QString _sessionKey;
    // Index of the next record to hand out. It may exceed the list after a refill, and
    // getNextInvitableFriendUserInfo corrects that on its next call.
    int _nextInvitableFriendUserInfo = 0;
    QString _locale;
    QStringList _arFriends;
    QStringList _arAppUsersFriends;
    QStringList _arNotAppUsersFriends;
    // Created in the constructor as a child of this object, so the pointer is valid for its whole
    // life.
    ObjectListModel* const _arInvitableFriendsUserInfo;
    SocState* const _state;
};
