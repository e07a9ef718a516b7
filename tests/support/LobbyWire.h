#pragma once

#include "FakeServer.h"
#include "Soc.h"
#include "SocEvent.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <functional>

class UserInfo;

// The social network as the lobby tests need it: a list of invitable friends that the test sets,
// the rotation through them, and a record of every invitation asked for.
class FakeSocialNetwork : public Soc
{
    Q_OBJECT
public:
    struct Invitation
    {
        QString message;
        QString title;
        QString uid;
        bool skipCustomDialog;
    };

    void setState(int state) { Soc::setState(state); }
    bool init(QVariantMap*) override { return true; }
    bool login() override { return true; }
    bool updateFriends() override { return true; }
    QString name() const override { return QStringLiteral("FB"); }
    bool toURL(const QString& url, const QString&) override;

    bool showInviteFriend(const QString& message, const QString& title, const QString& uid, bool skipCustomDialog) override;
    // Recorded as the network would post it: only once started and with a message.
    bool wallPost(const QString& message, const QString& image, const QString& confirmMessage, const QString& link,
                  const QString& name, const QString& description) override;

    // Friends named by their names, the rotation starting again with the first; their social
    // ids are "soc-" and the name.
    void setInvitableFriends(const QStringList& names);
    // As the network does after filling the list.
    void announceInvitableFriends();

    struct WallPost
    {
        QString message;
        QString image;
        QString confirmMessage;
        QString link;
        QString name;
        QString description;
    };

    QList<Invitation> invitations;
    QStringList openedUrls;
    QList<WallPost> wallPosts;

};

// The lobby's services on the wire against a FakeServer: the registry filled as the lobby screen
// fills it, the services created in the start-up's order, one authenticated socket, and the
// helpers that wait for the client to have handled what the server sent, or for the server to
// have received what the client sent.
class LobbyWire : public QObject
{
    Q_OBJECT
public:
    static constexpr double PLAYER_UID = 1234567;

    FakeServer server;
    FakeSocialNetwork* social;

    LobbyWire();

    // Fills the registry, creates the services and connects; the authentication answer is
    // {"userId": PLAYER_UID, "authToken": ...} merged with `authResult`.
    void start(const QJsonObject& authResult = {});
    // Opens a new connection and signs in on it as start() does.
    void connectAndSignIn(const QJsonObject& authResult = {});
    // Authenticates again and answers with the result as it is.
    void authAgain(const QJsonValue& result);

    // Everything the server has sent so far has been handled by the client.
    void sync();
    void push(const QString& method, const QJsonValue& params);
    // Answers the last request of the method with a result, or with an error code.
    void answer(const QString& method, const QJsonValue& result);
    void answerError(const QString& method, int code);

    // Runs the event loop until done() holds, waking at every event rather than on a poll.
    static bool waitFor(const std::function<bool()>& done, int timeoutMs = 3000);
    // Moves the clock on in steps short enough for the socket's watchdog, which every message
    // from the server restarts.
    void advance(qint64 ms);
    // Takes every pop-up off the queue without its close action and lets the pause pass.
    void emptyPopUps();

    // Everything the client has sent so far has reached the server.
    void flush();
    // The number of requests received so far: a mark to read what follows.
    int mark();
    // The requests received after the mark, without the flush markers, as "method params".
    QStringList sentSince(int mark);
    QJsonObject lastRequest(const QString& method);

private:
    void sendWithoutDelay();
    // Sends the message and, in the same write, the marker that sync() waits for.
    void sendAndSync(const QJsonObject& message);
    int _syncMarker = 0;
    int _flushMarker = 0;
};
