#pragma once

#include "platform/SocialSdk.h"

#include <QList>
#include <functional>

// The social network of this desktop build: nothing goes to any network. A script says whether
// the extension works, whether a login is open, how the login dialog and the request dialog end,
// and what the profile, friends and invitable-friends answers hold. Every request is recorded (and
// logged), so that tests and a person can see what would have gone out.
class LocalSocialSdk : public SocialSdk
{
    Q_OBJECT
public:
    // How a dialog or a request ends.
    enum class Outcome { Succeed, Cancel, Fail };

    struct Script
    {
        bool supported = false;
        bool openLogin = false;
        Outcome login = Outcome::Succeed;
        QString token;
        // The profile entry ({"id", "name"}); failure when profileFails.
        QJsonObject profile;
        bool profileFails = false;
        // The social ids of the friends who use the game.
        QStringList appFriends;
        bool friendsFail = false;
        // The text of the invitable-friends answer ({"data": [...]}).
        QString invitableFriends;
        bool invitableFriendsFail = false;
        Outcome dialog = Outcome::Succeed;
        // Hosts that no network resolves unless the script names others.
        QString pictureHost = QStringLiteral("https://graph.social.invalid");
        QString webHost = QStringLiteral("https://www.social.invalid");

        // A script from its JSON form (the keys are the field names; "login" and "dialog" are
        // "succeed", "cancel" or "fail"; "invitableFriends" is the answer's "data" array).
        static Script fromJson(const QJsonObject& o);
        // The setting's value: "none" (no extension), "closed" (the built-in player, not logged
        // in), "open" (the built-in player with an open login) or the path of a JSON script.
        static Script fromSetting(const QString& value);
    };

    static LocalSocialSdk* getInstance();
    explicit LocalSocialSdk(QObject* parent = nullptr);

    void setScript(const Script& script);
    const Script& script() const { return _script; }

    bool isSupported() const override { return _script.supported; }
    void createInstance() override;
    void initNetworkSupport(const QString& appId, const QString& second) override;
    bool isLoggedIn() const override { return _loggedIn; }
    QString accessToken() const override { return _loggedIn ? _script.token : QString(); }
    void authenticate(const QString& readPermissions) override;
    void requestOwnProfile(const QStringList& fields, Answer answer) override;
    void requestFriends(Answer answer) override;
    void graphRequest(const QString& path, const QString& method, const QJsonObject& parameters,
                      const QString& permission, Answer answer) override;
    void requestDialog(const QString& message, const QString& title, const QString& data, const QString& filter,
                       const QString& recipients) override;
    QString pictureHost() const override { return _script.pictureHost; }
    QString webHost() const override { return _script.webHost; }

    // The player logs out of the network (on the device, outside the game).
    void logOut();

    // Every request so far, in order: {"op", and what was passed}.
    const QList<QJsonObject>& requests() const { return _requests; }
    QList<QJsonObject> requests(const QString& op) const;
    void clearRequests() { _requests.clear(); }

    // Held answers wait until released, so that a test can overlap requests.
    void setHoldAnswers(bool hold) { _holdAnswers = hold; }
    int heldAnswers() const { return int(_held.size()); }
    void releaseAnswer(int index = 0);

private:
    void record(const QJsonObject& request);
    void deliver(std::function<void()> outcome);

    Script _script;
    bool _loggedIn = false;
    bool _holdAnswers = false;
    QList<QJsonObject> _requests;
    QList<std::function<void()>> _held;
};
