#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

class UserInfo;

// The social-network layer as the rest of the client sees it.
class ISoc : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
public:
    using QObject::QObject;

    virtual int state() const = 0;
    virtual void init(const QVariantMap& parameters) = 0;
    virtual void login() = 0;
    virtual void updateFriends() = 0;
    virtual QString name() const = 0;
    virtual QString key() const = 0;
    virtual QString sessionKey() const = 0;
    virtual QString uidReferrer() const = 0;
    virtual QStringList arAppUsersFriends() const = 0;
    virtual bool toURL(const QString& url, const QString& window = QStringLiteral("_blank")) = 0;

    // The friends who do not play yet, as the network last listed them; none until an adapter
    // of a social network lists them.
    virtual QList<UserInfo*> arInvitableFriendsUserInfo() const { return {}; }
    // Each call gives the next invitable friend, in turn, starting again at the top; null with none.
    virtual UserInfo* getNextInvitableFriendUserInfo() { return nullptr; }
    virtual bool showInviteFriend(const QString& /*message*/ = {}, const QString& /*title*/ = {},
                                  const QString& /*uid*/ = {}, bool /*skipCustomDialog*/ = false)
    {
        return true;
    }
    // Posts the message to the player's wall; false, posting nothing, while the social network
    // is not started or the message is empty. The outcome of a post that went out is not told.
    virtual bool wallPost(const QString& /*message*/, const QString& /*image*/ = {},
                          const QString& /*confirmMessage*/ = {}, const QString& /*link*/ = {},
                          const QString& /*name*/ = {}, const QString& /*description*/ = {})
    {
        return false;
    }

signals:
    void stateChanged();
    // One of the SocEvent types.
    void socEvent(const QString& type);
    // A login that was asked for ended without one: the network is unsupported, or the player
    // cancelled, or it failed.
    void loginAbandoned();
};
