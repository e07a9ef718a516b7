#pragma once

#include "Soc.h"

#include <QJsonValue>

class SocialSdk;
class UserInfoGorm;

// The social layer of this game, for Facebook, over the device's social-network extension: the
// login, the player's own profile, the friends who play and those who can be invited, the
// game-request dialog, wall posts and links to players' pages.
class SSocFBMKestrel : public Soc
{
    Q_OBJECT
public:
    static constexpr int MAX_RECIPIENTS = 50;
    static constexpr int MAX_DIALOG_TEXT = 40;
    static inline const QString READ_PERMISSIONS = QStringLiteral("public_profile,user_friends");
    static inline const QString INVITABLE_FRIENDS_PATH = QStringLiteral("v2.5/me/invitable_friends");
    static inline const QString FEED_PATH = QStringLiteral("me/feed");
    static inline const QString PUBLISH_PERMISSION = QStringLiteral("publish_actions");
    static inline const QString INVITE_FILTER = QStringLiteral("app_non_users");

    static SSocFBMKestrel* getInstance();
    explicit SSocFBMKestrel(SocialSdk* sdk, QObject* parent = nullptr);

    QString name() const override { return QStringLiteral("FB"); }
    bool init(QVariantMap* parameters) override;
    bool login() override;
    void updateUserInfo() override;
    bool updateFriends() override;
    bool showInviteFriend(const QString& message = {}, const QString& title = {}, const QString& uid = {},
                          bool skipCustomDialog = false) override;
    bool wallPost(const QString& message, const QString& image = {}, const QString& confirmMessage = {},
                  const QString& links = {}, const QString& name = {}, const QString& description = {}) override;
    QString getURL(const QString& socialId) const override;

    // The recipients text of the request dialog for the uid given to showInviteFriend.
    QString recipientsFor(const QString& uid) const;

private:
    void subscribe();
    void takeOpenLogin();
    void onLoginEnded();
    void onOwnProfile(bool success, const QJsonValue& answer);
    void loadInvitableFriends(quint64 update);
    void onInvitableFriends(quint64 update, bool success, const QJsonValue& answer);
    void refillInvitableFriends(const QJsonValue& data);
    UserInfoGorm* player() const;

    SocialSdk* const _sdk;
    // Counts the friend updates, so that the answers of an update overtaken by a newer one are
    // dropped rather than added to the newer lists.
    quint64 _friendsUpdate = 0;
};
