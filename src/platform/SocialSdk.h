#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

// The social network's extension as a device offers it: whether it works here, its start with the
// application id, the login with read permissions and its token, the player's profile and friends,
// graph requests by path, and the game-request dialog. Answers and outcomes come later, on the
// event loop.
class SocialSdk : public QObject
{
    Q_OBJECT
public:
    // A profile or friends answer carries its list of entries; a graph answer its JSON text.
    using Answer = std::function<void(bool success, const QJsonValue& answer)>;

    using QObject::QObject;

    virtual bool isSupported() const = 0;
    virtual void createInstance() = 0;
    virtual void initNetworkSupport(const QString& appId, const QString& second) = 0;
    virtual bool isLoggedIn() const = 0;
    virtual QString accessToken() const = 0;
    virtual void authenticate(const QString& readPermissions) = 0;
    virtual void requestOwnProfile(const QStringList& fields, Answer answer) = 0;
    virtual void requestFriends(Answer answer) = 0;
    virtual void graphRequest(const QString& path, const QString& method, const QJsonObject& parameters,
                              const QString& permission, Answer answer) = 0;
    virtual void requestDialog(const QString& message, const QString& title, const QString& data,
                               const QString& filter, const QString& recipients) = 0;
    // Scheme and host of the network's pictures and of its web pages.
    virtual QString pictureHost() const = 0;
    virtual QString webHost() const = 0;

signals:
    void dialogCancelled();
    void dialogFailed();
    void dialogFinished(const QStringList& invitedIds);
    void loggedIn();
    void loggedOut();
    void loginCancelled();
    void loginFailed();
};
