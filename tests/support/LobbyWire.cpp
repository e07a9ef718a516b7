/*
 * Drives the client's lobby singletons against an in-process FakeServer and stands in for the
 * social network. Client and server share one event loop, so each step ends by waiting for a
 * numbered marker. sendAndSync() puts one behind a server message and waits until the client shows
 * its number, while flush() sends one from the client and waits until the server has recorded it.
 * Answers flush first, then look up the newest request of the method and reply to its id. start()
 * has to come before the other helpers.
 */
#include "LobbyWire.h"
#include "TimeScale.h"

#include "Messages.h"
#include "SocState.h"

#include "components/popups/SPopUps.h"
#include "game/SGame.h"
#include "global/SGlobal.h"
#include "lobby/GroupLobby.h"
#include "lobby/SDuels.h"
#include "lobby/SHalls.h"
#include "lobby/SLobby.h"
#include "lobby/STables.h"
#include "lobby/SUser.h"
#include "platform/Clock.h"
#include "sockets/SSocketHTTP.h"
#include "TidewardenProfile.h"
#include "tidewarden.h"
#include "tournament/STournament.h"
#include "global/ObjectListModel.h"
#include "userinfo/UserInfo.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QTimer>
#include <QTest>

namespace {
const QString FLUSH_METHOD = QStringLiteral("testFlush");
}

bool FakeSocialNetwork::toURL(const QString& url, const QString&)
{
    openedUrls.append(url);
    return true;
}

bool FakeSocialNetwork::showInviteFriend(const QString& message, const QString& title, const QString& uid,
                                         bool skipCustomDialog)
{
    invitations.append({message, title, uid, skipCustomDialog});
    return true;
}

bool FakeSocialNetwork::wallPost(const QString& message, const QString& image, const QString& confirmMessage,
                                 const QString& link, const QString& name, const QString& description)
{
    // A post refused here leaves no entry in wallPosts, so a test can tell it from one that went
    // out.
    if (state() < SocState::INITIALIZED || message.isEmpty())
        return false;
    wallPosts.append({message, image, confirmMessage, link, name, description});
    return true;
}

void FakeSocialNetwork::setInvitableFriends(const QStringList& names)
{
    // The old entries are copied out before the clear and deleted after it, so the model never
    // holds a pointer to a deleted object.
    const QList<QObject*> old = _arInvitableFriendsUserInfo->items();
    _arInvitableFriendsUserInfo->clear();
    qDeleteAll(old);
    _nextInvitableFriendUserInfo = 0;
    double uid = 900;
    // The uid is raised before use: the names Ann and Bob get 901 and 902.
    for (const QString& name : names)
        _arInvitableFriendsUserInfo->append(new UserInfo(++uid, name, {}, QStringLiteral("soc-") + name, this));
}

void FakeSocialNetwork::announceInvitableFriends()
{
    dispatch(SocEvent::UPDATE_INVITABLE_FRIENDS_USER_INFO);
}

LobbyWire::LobbyWire() : social(new FakeSocialNetwork())
{
    social->setParent(this);
    FakeSocialNetwork* network = social;
    // The factory returns this same object at every call, so the client acts on the very fake
    // whose records the test reads.
    TidewardenProfile::getInstance()->setSocClass([network] { return static_cast<ISoc*>(network); });
}

void LobbyWire::start(const QJsonObject& authResult)
{
    // The clock turns manual before any service exists, so none of them starts out on real time.
    Clock::get()->useManual();
    GroupLobby::InitCC();
    SGlobal::getInstance();
    SHalls::getInstance();
    SLobby::getInstance();
    STables::getInstance();
    SUser::getInstance();
    SGame::getInstance();
    STournament::getInstance();
    SDuels::getInstance();
    connectAndSignIn(authResult);
}

void LobbyWire::connectAndSignIn(const QJsonObject& authResult)
{
    // Counted before connecting: with one sign-in already recorded, the wait below needs a second
    // and can't be satisfied by the old one.
    const qsizetype signIns = server.receivedMessages(QStringLiteral("auth")).size();
    SSocketHTTP::getInstance()->connectAndAuth(QString(), QStringLiteral("127.0.0.1"), server.tcpPort());
    QJsonObject result = authResult;
    // Inserted after the copy, so these two values win over the same keys in authResult.
    result.insert(QStringLiteral("userId"), PLAYER_UID);
    result.insert(QStringLiteral("authToken"), QStringLiteral("lobby-token"));
    // Nothing but the authentication goes out before its answer, so no flush can tell its arrival.
    QVERIFY(waitFor([&] { return server.receivedMessages(QStringLiteral("auth")).size() > signIns; }));
    sendAndSync(Messages::result(lastRequest(QStringLiteral("auth")).value("id"), result));
    QVERIFY(SSocketHTTP::getInstance()->connectedAndAuth());
    sendWithoutDelay();
}

void LobbyWire::sendWithoutDelay()
{
    // Small messages in quick succession would otherwise wait for the peer's delayed
    // acknowledgement on every round trip.
    for (QTcpSocket* socket : SSocketHTTP::getInstance()->findChildren<QTcpSocket*>())
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // The search covers just the sockets that exist now, which is why this runs after each
    // sign-in.
    for (QTcpSocket* socket : server.findChildren<QTcpSocket*>())
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
}

void LobbyWire::authAgain(const QJsonValue& result)
{
    SSocketHTTP::getInstance()->auth();
    answer(QStringLiteral("auth"), result);
}

void LobbyWire::sync()
{
    sendAndSync({});
}

void LobbyWire::sendAndSync(const QJsonObject& message)
{
    // Each call uses a new number, so an earlier marker can't end the wait: the third call sends 3
    // and waits for 3. The marker overwrites the client's online count, so a count pushed by a
    // test is replaced at once.
    const QByteArray marker = Messages::frame(Messages::push(QStringLiteral("setOnlineUsers"), QJsonArray{++_syncMarker}));
    server.sendRaw((message.isEmpty() ? QByteArray() : Messages::frame(message)) + marker);
    QVERIFY(waitFor([&] { return SLobby::getInstance()->playersOnline() == _syncMarker; }));
}

void LobbyWire::push(const QString& method, const QJsonValue& params)
{
    sendAndSync(Messages::push(method, params));
}

void LobbyWire::answer(const QString& method, const QJsonValue& result)
{
    // The request may still be on its way; without the flush the lookup could find an older one or
    // none.
    flush();
    const QJsonObject request = lastRequest(method);
    QVERIFY2(!request.isEmpty(), qPrintable(QStringLiteral("no request ") + method));
    sendAndSync(Messages::result(request.value("id"), result));
}

void LobbyWire::answerError(const QString& method, int code)
{
    flush();
    const QJsonObject request = lastRequest(method);
    QVERIFY2(!request.isEmpty(), qPrintable(QStringLiteral("no request ") + method));
    sendAndSync(Messages::error(request.value("id"), code, QStringLiteral("error %1").arg(code)));
}

bool LobbyWire::waitFor(const std::function<bool()>& done, int timeoutMs)
{
    const QDeadlineTimer deadline(TimeScale::ms(timeoutMs));
    QTimer wake;
    // processEvents() sleeps until something happens; this timer wakes it at least every 20 ms so
    // that the deadline is noticed on a quiet loop.
    wake.start(20);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void LobbyWire::advance(qint64 ms)
{
    constexpr qint64 STEP_MS = 10000;
    while (ms > 0) {
        // 25000 ms run as 10000, 10000 and 5000, each followed by a message from the server. Zero
        // or less does nothing.
        const qint64 step = std::min(ms, STEP_MS);
        Clock::get()->advance(step);
        ms -= step;
        sync();
    }
}

void LobbyWire::emptyPopUps()
{
    SPopUps::getInstance()->removeAll(false);
    Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);
}

void LobbyWire::flush()
{
    const int marker = ++_flushMarker;
    SSocketHTTP::getInstance()->call(FLUSH_METHOD, QJsonArray{marker});
    // The count equals the marker because each flush sends exactly one such call; a call of this
    // method from elsewhere would break the match.
    QVERIFY(waitFor([&] { return server.receivedMessages(FLUSH_METHOD).size() == marker; }));
}

int LobbyWire::mark()
{
    // The marker of this flush is counted too, so the mark is the index of the first message sent
    // afterwards.
    flush();
    return int(server.receivedMessages().size());
}

QStringList LobbyWire::sentSince(int mark)
{
    flush();
    QStringList sent;
    const QList<QJsonObject> messages = server.receivedMessages();
    for (int i = mark; i < messages.size(); ++i) {
        const QString method = messages.at(i).value("method").toString();
        if (method == FLUSH_METHOD)
            continue;
        // A method "enter" with params [5] reads "enter [5]"; params that are no array read "[]".
        const QByteArray params = QJsonDocument(messages.at(i).value("params").toArray()).toJson(QJsonDocument::Compact);
        sent.append(method + QLatin1Char(' ') + QString::fromUtf8(params));
    }
    return sent;
}

QJsonObject LobbyWire::lastRequest(const QString& method)
{
    const QList<QJsonObject> requests = server.receivedMessages(method);
    // An empty object stands for no request; the answering helpers turn it into a test failure.
    return requests.isEmpty() ? QJsonObject() : requests.last();
}
