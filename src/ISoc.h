#pragma once

#include "SocEvent.h"
#include "global/ObjectListModel.h"

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class SocState;
class UserInfo;

// The social-network layer as the rest of the client sees it. A Boolean result of true means
// that a request was accepted or started, not that it succeeded: results arrive as events.
class ISoc : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool initialized READ initialized NOTIFY stateChanged)
    Q_PROPERTY(ObjectListModel* arInvitableFriendsUserInfo READ arInvitableFriendsUserInfo CONSTANT)
public:
    using QObject::QObject;

    // The network's name, also the prefix of social ids on the wire.
    virtual QString name() const = 0;
    virtual SocState* socState() const = 0;
    // The value of socState(), for comparing by order.
    virtual int state() const = 0;
    virtual bool initialized() const = 0;
    virtual bool updatedUserInfo() const = 0;
    virtual QString locale() const = 0;
    virtual QString uidReferrer() const = 0;
    virtual int referrerType() const = 0;
    // The access token of the login.
    virtual QString key() const = 0;
    virtual QString sessionKey() const = 0;
    virtual QStringList arFriends() const = 0;
    virtual QStringList arAppUsersFriends() const = 0;
    virtual QStringList arNotAppUsersFriends() const = 0;
    // The friends who can be invited: one list for the layer's whole life, emptied and refilled,
    // so that views may keep it.
    virtual ObjectListModel* arInvitableFriendsUserInfo() const = 0;
    // Each call gives the next invitable friend, in turn, starting again at the top; null with none.
    virtual UserInfo* getNextInvitableFriendUserInfo() = 0;
    // Starts the layer with the start-up parameters bag, which it keeps (so later changes of the
    // bag are seen). Throws SocError on an incomplete bag or a second start without "reinit".
    virtual bool init(QVariantMap* parameters) = 0;
    virtual bool login() = 0;
    virtual void updateUserInfo() = 0;
    virtual bool updateFriends() = 0;
    virtual bool showInviteFriend(const QString& message = {}, const QString& title = {}, const QString& uid = {},
                                  bool skipCustomDialog = false) = 0;
    virtual bool showPayment(const QVariant& info) = 0;
    // The address of a player's page on the network; "" without an id.
    virtual QString getURL(const QString& socialId) const = 0;
    // Opens an address; false, opening nothing, while the layer is not started.
    virtual bool toURL(const QString& url, const QString& window = QStringLiteral("_blank")) = 0;
    // Posts to the player's wall; false, posting nothing, while the layer is not started or the
    // message is empty. The outcome of a post that went out is not told.
    virtual bool wallPost(const QString& message, const QString& image = {}, const QString& confirmMessage = {},
                          const QString& links = {}, const QString& name = {}, const QString& description = {}) = 0;

signals:
    void stateChanged();
    void socEvent(const SocEvent& event);
    // A login that was asked for ended without one: the network is unsupported, or the player
    // cancelled, or it failed.
    void loginAbandoned();
};
