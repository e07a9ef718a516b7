/*
 * Carries JSON requests to the server and brings its answers and pushes back, over a TCP socket or
 * over HTTP posts repeated by a timer. connectAndAuth() opens a connection and auth() follows once
 * it is usable. Incoming bytes are cut into messages, parsed by parseString(), matched to their
 * Call by handleMessage() and handed to the listeners by dispatch(). _connectionGeneration grows
 * at each opening and each close(), so that loops and replies belonging to an earlier connection
 * can tell that they are out of date.
 */
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"

#include "components/CC.h"
#include "components/popups/SPopUps.h"
#include "global/Observable.h"
#include "global/SGlobal.h"
#include "global/LocalStore.h"
#include "global/SSocials.h"
#include "ISoc.h"
#include "lobby/SLobby.h"
#include "locals/SLocals.h"
#include "popupsSmall/SPopUpsSmall.h"
#include "popupsSmall/SPopUpsSmall2.h"
#include "userinfo/UserInfoGorm.h"
#include "logs/Guard.h"
#include "logs/SLogs.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "queue/TweenQueue.h"
#include "TidewardenProfile.h"

#include <QDesktopServices>
#include <QJSEngine>
#include <QQuickItem>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>
#include <utility>

namespace {
// Ends a message in the incoming stream. JSON allows no raw control character inside a string, so
// this byte cannot occur within a valid message.
constexpr char MESSAGE_END = 0x03;

bool isSecurityError(QAbstractSocket::SocketError error)
{
    return error == QAbstractSocket::SocketAccessError || error == QAbstractSocket::SslHandshakeFailedError
           || error == QAbstractSocket::SslInternalError || error == QAbstractSocket::ProxyAuthenticationRequiredError;
}

bool isSecurityError(QNetworkReply::NetworkError error)
{
    return error == QNetworkReply::SslHandshakeFailedError || error == QNetworkReply::ProxyAuthenticationRequiredError;
}

// Events of these methods are held back by dispatch() over HTTP; over the socket they are
// delivered at once.
bool isPacedMethod(const QString& method)
{
    return method == ServerMethods::opponentThrow || method == ServerMethods::opponentChoiceCombination;
}
}

SSocketHTTP* SSocketHTTP::getInstance()
{
    static SSocketHTTP* instance = new SSocketHTTP();
    return instance;
}

SSocketHTTP* SSocketHTTP::create(QQmlEngine*, QJSEngine*)
{
    // Without C++ ownership the QML engine could delete the instance that getInstance() goes on
    // returning.
    QJSEngine::setObjectOwnership(getInstance(), QJSEngine::CppOwnership);
    return getInstance();
}

SSocketHTTP::SSocketHTTP()
    : _socket(new QTcpSocket(this)),
      _network(new QNetworkAccessManager(this)),
      _pacing(new TweenQueue(this)),
      _watchdog(new Timer(this)),
      _pollTimer(new Timer(this))
{
    _watchdog->setSingleShot(true);
    _watchdog->setInterval(WATCHDOG_MS);
    _pollTimer->setInterval(POLL_MS);
    connect(_watchdog, &Timer::timeout, this, [this] {
        // Fires when nothing has arrived on the socket for WATCHDOG_MS, since receiveArrival()
        // restarts the timer. HTTP has no standing connection to watch, so it is ignored there.
        if (_isHTTP || _socket->state() != QAbstractSocket::ConnectedState)
            return;
        _closeReason = QStringLiteral("ping");
        close();
    });
    connect(_pollTimer, &Timer::timeout, this, &SSocketHTTP::pingHTTP);
    connect(_socket, &QTcpSocket::connected, this, [this] {
        guarded("SSocketHTTP.onConnect", [this] {
            // Requests are small and each one is waited for: don't let them sit in the send buffer.
            _socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            auth();
        });
    });
    connect(_socket, &QTcpSocket::readyRead, this, [this] { guarded("SSocketHTTP.onData", [this] { onSocketData(); }); });
    connect(_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        guarded("SSocketHTTP.onError", [&] { onSocketError(error); });
    });
    connect(_socket, &QTcpSocket::disconnected, this, [this] { guarded("SSocketHTTP.onClose", [this] { onSocketDisconnected(); }); });
    registerOwnListeners();
}

void SSocketHTTP::registerOwnListeners()
{
    addListener(ServerMethods::auth, this, [this](const SocketEvent& e) { onAuthAnswer(e); }, HIGHEST_PRIORITY);
    addListener(ServerMethods::ping, this, [this](const SocketEvent&) {
        SLogs::getInstance()->log(QStringLiteral("onPing"), LogLevel::DEBUG);
        _watchdog->start();
    });
    addListener(ServerMethods::setTempAuthToken, this, [this](const SocketEvent& e) { onSetTempAuthToken(e); });
}

bool SSocketHTTP::connected() const
{
    // HTTP always counts as connected, whether or not polling is open; call() checks _pollingOpen
    // separately.
    return _isHTTP || _socket->state() == QAbstractSocket::ConnectedState;
}

bool SSocketHTTP::isWatchdogRunning() const
{
    return _watchdog->isActive();
}

bool SSocketHTTP::isPollTimerRunning() const
{
    return _pollTimer->isActive();
}

QByteArray SSocketHTTP::requestText(const QString& method, const QJsonValue& params, int id)
{
    // QJsonObject sorts its keys; the server expects method, params, id in this order.
    const QByteArray methodText = QJsonDocument(QJsonArray{method}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    // QJsonDocument holds only an array or an object, so each value is wrapped in a one-element
    // array and the brackets are cut off again. Method "fire" with params [12] and id 7 gives
    // {"method":"fire","params":[12],"id":7}; id 0 leaves the id out.
    const QByteArray paramsText = QJsonDocument(QJsonArray{params}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    QByteArray text = "{\"method\":" + methodText + ",\"params\":" + paramsText;
    if (id > 0)
        text += ",\"id\":" + QByteArray::number(id);
    return text + '}';
}

bool SSocketHTTP::call(const QString& method, const QJsonArray& params, bool isLog, const QVariant& customParams)
{
    if (!connected())
        return false;
    QByteArray text;
    if (isLog) {
        // A log request sends its values as one string, [2,"a"] becoming "2,a". It has no id and
        // no registry entry, and over HTTP its reply is not read.
        QStringList parts;
        for (const QJsonValue& value : params)
            parts << value.toVariant().toString();
        text = requestText(method, parts.join(QLatin1Char(',')), 0);
    } else {
        text = requestText(method, params, Call::create(method, params, customParams)->id);
    }
    if (!_isHTTP) {
        // Sent when the event loop comes round, together with the requests made meanwhile.
        _socket->write(text);
        return true;
    }
    if (!_pollingOpen)
        return false;
    // This post can bring waiting messages back like a poll, so the next poll is put off by a full
    // interval.
    _pollTimer->start();
    // Without a token only the auth request may go out, because the token in the URL is what
    // identifies the other posts.
    if (method != ServerMethods::auth && _token.isEmpty())
        return false;
    post(text, !isLog);
    return true;
}

void SSocketHTTP::connectAndAuth(const QString& token, const QString& host, int port, const QString&, const QString& sessionKey)
{
    // An early poll left from the previous connection would otherwise fire into the new one, as
    // polling is open again by then.
    cancelEarlyPolls();
    stopTimers();
    SPopUps::getInstance()->removeAll(false);
    setConnectedAndAuth(false);
    // An empty token, an empty host or port -1 keeps the value of the last connection. The session
    // key is replaced in every case.
    if (!token.isEmpty())
        _token = token;
    if (!host.isEmpty())
        _host = host;
    if (port != -1)
        _port = port;
    _sessionKey = sessionKey;
    openConnection();
}

void SSocketHTTP::openConnection()
{
    setConnectedAndAuth(false);
    _buffer.clear();
    ++_connectionGeneration;
    forgetOpenRequests();
    const TidewardenProfile* profile = TidewardenProfile::getInstance();
    const bool hasHttp = !profile->httpURL().isEmpty();
    // With an HTTP address but no host or port there is no socket to try, so the mode changes
    // here, even after reconnect() has chosen the socket.
    if (hasHttp && (_host.isEmpty() || _port == 0))
        setHTTP(true);
    if (_isHTTP && hasHttp) {
        abortSocket();
        _pollTimer->stop();
        // Must come before auth(), because call() refuses posts while polling is closed. On the
        // socket road, auth() runs later, from the connected signal.
        _pollingOpen = true;
        auth();
        return;
    }
    openSocket();
}

void SSocketHTTP::openSocket()
{
    abortSocket();
    _socket->connectToHost(_host, quint16(_port));
}

void SSocketHTTP::abortSocket()
{
    if (_socket->state() == QAbstractSocket::UnconnectedState)
        return;
    // abort() emits its signals before it returns. The flag makes onSocketError() and
    // onSocketDisconnected() ignore them, so replacing a socket does not look like a lost
    // connection.
    _ownSocketClose = true;
    // What was called before the close still goes out.
    _socket->flush();
    _socket->abort();
    _ownSocketClose = false;
}

void SSocketHTTP::auth()
{
    setConnectedAndAuth(false);
    stopTimers();
    // Over the socket this starts a connection and returns; auth() is called again when the socket
    // is up. A known token is sent alone, otherwise the full client data goes out.
    if (!connected()) {
        connectAndAuth();
        return;
    }
    call(ServerMethods::auth, _token.isEmpty() ? fullAuthParams() : QJsonArray{_token});
}

QJsonArray SSocketHTTP::fullAuthParams() const
{
    const SGlobal* global = SGlobal::getInstance();
    const ISoc* soc = SSocials::getInstance();
    // The order is fixed: four client values, then the social id and key as a pair, then the
    // device id. The optional parts leave no gap, so the device id is fifth without a social
    // account and seventh with one.
    QJsonArray params{global->clientTag(), global->clientVersion(), global->serverVersion(), soc->uidReferrer()};
    const QString socId = SLobby::getInstance()->userInfo()->socId();
    if (!socId.isEmpty() && !soc->key().isEmpty()) {
        params.append(soc->name() + socId);
        params.append(soc->key());
    }
    const QString deviceId = TidewardenProfile::getInstance()->deviceId();
    if (!deviceId.isEmpty())
        params.append(QStringLiteral("MD") + deviceId);
    return params;
}

void SSocketHTTP::writeDiagnostics(QVariantMap& record) const
{
    record.insert(QStringLiteral("time"), Clock::get()->nowMs());
    record.insert(QStringLiteral("isHTTP"), _isHTTP);
    record.insert(QStringLiteral("globalState"),
                  SGlobal::getInstance()->state() == SGlobal::GAME ? QStringLiteral("GAME") : QStringLiteral("LOBBY"));
}

void SSocketHTTP::onAuthAnswer(const SocketEvent& event)
{
    _watchdog->stop();
    SLogs* logs = SLogs::getInstance();
    writeDiagnostics(logs->authLog());
    // The reason of the previous close is recorded with the next auth answer and then cleared, so
    // that a later answer does not report it again.
    logs->closeLog().insert(QStringLiteral("error"), _closeReason);
    _closeReason.clear();
    // A missing userId reads as 0, which leaves the player unchanged.
    updatePlayer(event.resultObject().value(QStringLiteral("userId")).toDouble());
    UserInfoGorm* player = SLobby::getInstance()->userInfo();
    logs->authLog().insert(QStringLiteral("userId"), player->uid());
    logs->authLog().insert(QStringLiteral("userName"), player->name());
    if (event.hasError()) {
        onAuthError(event);
        return;
    }
    const QString newToken = event.resultObject().value(QStringLiteral("authToken")).toString();
    // An answer without a new token keeps the current one.
    if (!newToken.isEmpty())
        _token = newToken;
    if (!_isHTTP)
        _watchdog->start();
    // Comes last, so that whoever reacts to the change finds the token and the player already
    // updated.
    setConnectedAndAuth(true);
}

void SSocketHTTP::updatePlayer(double userId)
{
    if (userId == 0)
        return;
    UserInfoGorm* player = SLobby::getInstance()->userInfo();
    player->setUid(userId);
    // A player with a social id keeps the name and photo; a guest's are derived from the user id.
    if (!player->socId().isEmpty())
        return;
    player->setName(UserInfoGorm::getGuestNameFromId(userId));
    player->setPhoto(TidewardenProfile::getInstance()->getPhotoUrl(qint64(userId)));
}

void SSocketHTTP::onAuthError(const SocketEvent& event)
{
    setConnectedAndAuth(false);
    const int code = event.errorCode();
    // With the token cleared, the next auth() sends the full parameters instead of the refused
    // token. Of these codes, 305 also shows the protocol message and 300 starts a new social
    // login.
    if (code == 302 || code == 305 || code == 300)
        _token.clear();
    if (code == 305) {
        _wrongProtocol = true;
        showWrongProtocol();
        return;
    }
    SLogs::getInstance()->authLog().insert(QStringLiteral("error"), code);
    if (code == 300)
        logInAgainWithTheSocialNetwork();
}

// The social token was refused: a player who logged in with the social network logs in there
// again, and the start-up's social road reconnects with the new token.
void SSocketHTTP::logInAgainWithTheSocialNetwork()
{
    ISoc* soc = SSocials::getInstance();
    TidewardenProfile* profile = TidewardenProfile::getInstance();
    if (profile->isMobile()) {
        if (LocalStore::getInstance()->flag(QStringLiteral("didLogin")))
            soc->login();
        return;
    }
    connect(soc, &ISoc::socEvent, this, [this, soc](const SocEvent& event) {
        if (event.type != SocEvent::INIT)
            return;
        // Disconnected first, so that a later INIT does not open another connection. The empty
        // token passed next keeps _token, which onAuthError() has just cleared, so auth() sends
        // the full parameters.
        disconnect(soc, &ISoc::socEvent, this, nullptr);
        connectAndAuth(QString(), QString(), -1, soc->key(), soc->sessionKey());
    });
    profile->parameters().insert(QStringLiteral("reinit"), true);
    soc->init(&profile->parameters());
}

void SSocketHTTP::showWrongProtocol()
{
    const SLocals* locals = SLocals::getInstance();
    if (!TidewardenProfile::getInstance()->isMobile()) {
        SPopUps::getInstance()->error(locals->text(QStringLiteral("popUpWrongClientProtocolWebText")));
        return;
    }
    // Every mobile client tag other than AND gets the iOS text and update address.
    const bool android = SGlobal::getInstance()->clientTag() == QLatin1String("AND");
    const QString text = locals->text(android ? QStringLiteral("popUpWrongClientProtocolAndroidText")
                                              : QStringLiteral("popUpWrongClientProtocolIOSText"));
    const QString updateUrl = locals->text(android ? QStringLiteral("popUpWrongClientProtocolAndroidUpdateURL")
                                                   : QStringLiteral("popUpWrongClientProtocolIOSUpdateURL"));
    SPopUps::getInstance()->dialog({.text = text,
                                    .title = locals->text(QStringLiteral("popUpErrorTitle")),
                                    .labelOk = locals->text(QStringLiteral("popUpWrongClientProtocolButtonOk")),
                                    .onOk = [updateUrl] { QDesktopServices::openUrl(QUrl(updateUrl)); },
                                    .imageLeft = qobject_cast<QQuickItem*>(CC::McIconError.create())});
}

void SSocketHTTP::onIncorrectAuthToken()
{
    _token.clear();
    stopTimers();
    // The reconnect waits a little and then authenticates with the full parameters, since the
    // token is gone.
    Timer::singleShot(INCORRECT_TOKEN_RECONNECT_MS, this, [this] { reconnect(); });
}

void SSocketHTTP::onSetTempAuthToken(const SocketEvent& event)
{
    if (!_isHTTP)
        return;
    stopTimers();
    const QJsonArray params = event.params.toArray();
    // The token is read through QVariant, so a number works as well as a string. Empty params keep
    // the old token, and polling resumes either way.
    if (!params.isEmpty())
        _token = params.at(0).toVariant().toString();
    _pollTimer->start();
}

void SSocketHTTP::reconnect()
{
    stopTimers();
    // Two attempts go over the socket and the third over HTTP, after which the count starts again:
    // 0 and 1 choose the socket, 2 chooses HTTP. Data arriving on the socket also resets the
    // count.
    if (_attempts < 2) {
        ++_attempts;
        setHTTP(false);
    } else {
        _attempts = 0;
        setHTTP(true);
    }
    connectAndAuth();
}

void SSocketHTTP::close()
{
    // The close's own log line below is this connection's last post.
    if (_isHTTP)
        abortPosts();
    // Logged before the state below is torn down: once _pollingOpen is false, call() would refuse
    // the post.
    SLogs::getInstance()->log(QStringLiteral("SSocketHTTP.close, error:") + _closeReason, LogLevel::WARN);
    setConnectedAndAuth(false);
    _buffer.clear();
    // Tells receiveArrival() and handleReplyBody(), which may be further up the call stack, to
    // leave the rest of their bytes alone, and makes late HTTP replies count as outdated.
    ++_connectionGeneration;
    forgetOpenRequests();
    if (_isHTTP) {
        // Nothing of this connection goes on polling until the next one opens.
        cancelEarlyPolls();
        _pollingOpen = false;
    }
    // abortSocket() marks the close as our own, so closed() is not emitted on this branch. It is
    // raised here only when no connection was up.
    if (connected()) {
        stopTimers();
        abortSocket();
    } else {
        raiseCloseEvent();
    }
    emptyPopUpQueues();
}

void SSocketHTTP::raiseCloseEvent()
{
    // The own clean-up runs first, so listeners of closed() find the requests forgotten and the
    // records reset.
    onCloseEvent();
    guarded("SSocketHTTP.closed", [this] { emit closed(); });
}

void SSocketHTTP::onCloseEvent()
{
    setConnectedAndAuth(false);
    // After a protocol mismatch the pop-ups are left alone here, so a server that hangs up does
    // not take the update dialog away. closed() is still emitted.
    if (_wrongProtocol)
        return;
    ++_closeCount;
    forgetOpenRequests();
    SLogs* logs = SLogs::getInstance();
    logs->resetRecords();
    // Written after resetRecords(), so that the reset cannot wipe the new values.
    writeDiagnostics(logs->closeLog());
    logs->closeLog().insert(QStringLiteral("closes"), _closeCount);
    emptyPopUpQueues();
}

// The answers of a connection that has closed, or been replaced by a new one, never come: the
// next connection's server knows nothing of its requests.
void SSocketHTTP::forgetOpenRequests()
{
    Call::removeAll();
}

void SSocketHTTP::emptyPopUpQueues()
{
    SPopUps::getInstance()->removeAll(false);
    SPopUpsSmall::getInstance()->removeAll();
    SPopUpsSmall2::getInstance()->removeAll();
}

void SSocketHTTP::onSocketError(QAbstractSocket::SocketError error)
{
    // When the remote host closes, the disconnected signal follows and onSocketDisconnected() does
    // the work; handling the error too would process one close twice.
    if (_ownSocketClose || error == QAbstractSocket::RemoteHostClosedError)
        return;
    if (isSecurityError(error)) {
        _closeReason = QStringLiteral("onSecurityError");
        reconnect();
        return;
    }
    _closeReason = QStringLiteral("onIOError");
    close();
}

void SSocketHTTP::onSocketDisconnected()
{
    if (_ownSocketClose || _isHTTP)
        return;
    // Half a message left in the buffer would otherwise be glued to the first message of the next
    // connection.
    _buffer.clear();
    stopTimers();
    raiseCloseEvent();
}

void SSocketHTTP::onSocketData()
{
    // The byte array lives until receiveArrival() returns, which the views and the uncopied parse
    // in completeMessage() depend on.
    receiveArrival(_socket->readAll());
}

void SSocketHTTP::receiveArrival(QByteArrayView bytes)
{
    _attempts = 0;
    _watchdog->start();
    const quint64 generation = _connectionGeneration;
    qsizetype start = 0;
    // An arrival may hold several messages and end inside one: two whole messages and a half give
    // two parses and one buffered rest. A handler may close or replace the connection, and then
    // the remaining bytes are dropped.
    while (start < bytes.size() && generation == _connectionGeneration) {
        const qsizetype end = bytes.indexOf(MESSAGE_END, start);
        if (end < 0) {
            consumeMessageBytes(bytes.sliced(start));
            return;
        }
        if (!completeMessage(bytes.sliced(start, end - start)))
            return;
        start = end + 1;
    }
}

// `tail` is the last part of a message, up to its end byte. Returns false when the message was
// invalid and the connection has been closed.
bool SSocketHTTP::completeMessage(QByteArrayView tail)
{
    if (_buffer.isEmpty() && tail.size() <= MAX_MESSAGE_BYTES) {
        // The whole message came in this arrival: parsed where it lies, without a copy.
        return tail.isEmpty() || parseString(QByteArray::fromRawData(tail.data(), tail.size()));
    }
    if (!consumeMessageBytes(tail))
        return false;
    // The buffer is emptied before parsing, because the message's handlers can close the
    // connection or start a new one while parseString() is still running.
    return parseString(std::exchange(_buffer, QByteArray()));
}

bool SSocketHTTP::consumeMessageBytes(QByteArrayView bytes)
{
    // Bounds the buffer, so a message whose end byte never comes cannot grow without limit. Past
    // the bound, only the first 1000 bytes are kept, for the log.
    if (_buffer.size() + bytes.size() <= MAX_MESSAGE_BYTES) {
        _buffer.append(bytes);
        return true;
    }
    // Past the bound the message is broken, however well its beginning reads.
    _buffer.append(bytes.first(std::min<qsizetype>(bytes.size(), 1000)));
    const QByteArray head = _buffer.left(1000);
    _buffer.clear();
    rejectMessage(head);
    return false;
}

// Returns false when the text was not JSON and the connection has been closed.
bool SSocketHTTP::parseString(const QByteArray& text)
{
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error == QJsonParseError::IllegalUTF8String) {
        // Broken sequences read as U+FFFD, as in every other text from the server. Once: a text
        // that the parser still refuses then (a broken sequence after a backslash) is not JSON.
        document = QJsonDocument::fromJson(QString::fromUtf8(text).toUtf8(), &error);
    }
    if (error.error == QJsonParseError::NoError) {
        if (document.isObject())
            handleMessage(document.object());
        return true;
    }
    // A lone scalar is valid JSON but no message: dropped like an array.
    const QJsonDocument wrapped = QJsonDocument::fromJson('[' + text + ']', &error);
    // A lone 5 becomes [5], one element, and is dropped without harm to the connection. The text
    // 1,2 becomes two elements and is rejected as broken.
    if (error.error == QJsonParseError::NoError && wrapped.array().size() == 1)
        return true;
    rejectMessage(text);
    return false;
}

void SSocketHTTP::rejectMessage(const QByteArray& text)
{
    SLogs::getInstance()->log(QStringLiteral("SSocketHTTP.parseString, Error JSON: ") + QString::fromUtf8(text).left(1000),
                              LogLevel::ERROR);
    // Set before close(), which writes the reason to the log.
    _closeReason = QStringLiteral("JSON");
    close();
}

void SSocketHTTP::handleMessage(const QJsonObject& message)
{
    // Keys looked up as Latin-1: the object stores them so, and they compare without conversion.
    const QJsonValue errorValue = message.value(QLatin1String("error"));
    const QJsonObject error = errorValue.toObject();
    // Checked before method and id, so this error restarts authentication whichever request it
    // answers.
    if (error.value(QLatin1String("message")).toString() == QLatin1String("IncorrectAuthToken")) {
        onIncorrectAuthToken();
        return;
    }
    SocketEvent event;
    const QString method = message.value(QLatin1String("method")).toString();
    // A message with a method is a push and goes to that method's listeners; its id, if there is
    // one, is not looked at.
    if (!method.isEmpty()) {
        event.type = method;
        event.params = message.value(QLatin1String("params"));
        dispatch(event);
        return;
    }
    const QJsonValue idValue = message.value(QLatin1String("id"));
    if (!idValue.isDouble() || idValue.toDouble() <= 0)
        return;
    const QString idText = QString::number(qint64(idValue.toDouble()));
    const auto request = Call::getByName(idText);
    if (!request)
        return;
    event.type = request->name;
    // The event shares ownership of the call, so over HTTP, where delivery is queued, the call
    // outlives its removal from the registry below.
    event.call = request;
    const QJsonValue result = message.value(QLatin1String("result"));
    // A result of null still counts as a result; only an absent key does not. If both keys are
    // present, the result wins and the error is left out.
    if (!result.isUndefined()) {
        event.result = result;
        event.hasResult = true;
    } else if (!errorValue.isUndefined()) {
        event.error = error;
    }
    if (event.hasResult || !errorValue.isUndefined())
        dispatch(event);
    // An answer with neither result nor error reaches no listener but still closes its request.
    Call::removeByName(idText);
}

void SSocketHTTP::dispatch(const SocketEvent& event)
{
    if (!_isHTTP) {
        _listeners.dispatch(event);
        return;
    }
    // Over HTTP even undelayed events pass through the queue, so none overtakes a paced one. If a
    // paced event waits with 2 s, the next event gets 0 + 2 s and comes after it.
    const double delay = isPacedMethod(event.type) ? 1.5 + Random::get()->unit() : 0.0;
    _pacing->push(delay, [this, event](const QVariantList&) { _listeners.dispatch(event); });
}

QUrl SSocketHTTP::pollUrl() const
{
    QUrl url(TidewardenProfile::getInstance()->httpURL());
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("d"), QString::number(Clock::get()->nowMs()));
    if (!_token.isEmpty())
        query.addQueryItem(QStringLiteral("token"), QString::fromLatin1(QUrl::toPercentEncoding(_token)));
    url.setQuery(query);
    return url;
}

void SSocketHTTP::post(const QByteArray& body, bool readReply)
{
    QNetworkRequest request(pollUrl());
    request.setRawHeader("pragma", "no-cache");
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/plain; charset=utf-8"));
    request.setTransferTimeout(POST_TIMEOUT_MS);
    QNetworkReply* reply = _network->post(request, body);
    // Replies deleted since the last post have turned into null pointers; clearing them keeps the
    // list from growing.
    _posts.removeAll(nullptr);
    _posts.append(reply);
    const quint64 generation = _connectionGeneration;
    connect(reply, &QNetworkReply::finished, this, [this, reply, generation, readReply] {
        reply->deleteLater();
        if (readReply)
            guarded("SSocketHTTP.onPostReply", [&] { onPostFinished(reply, generation); });
    });
    // A reply is held in memory whole: past the bound of one message it is cut off as broken.
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply, generation, readReply](qint64 received, qint64 total) {
        // The announced total is checked too, so an oversized reply is cut off before it has been
        // downloaded. An unknown total is -1 and passes.
        if (received > MAX_MESSAGE_BYTES || total > MAX_MESSAGE_BYTES)
            guarded("SSocketHTTP.onPostProgress", [&] { rejectReply(reply, generation, readReply); });
    });
}

// A closed connection sends nothing more, not even the redirections of its posts still on their way.
void SSocketHTTP::abortPosts()
{
    // The list is taken out first, because abort() emits finished at once and the handler can
    // reach _posts during the loop.
    const QList<QPointer<QNetworkReply>> posts = std::exchange(_posts, {});
    for (const QPointer<QNetworkReply>& reply : posts)
        if (reply)
            reply->abort();
}

void SSocketHTTP::rejectReply(QNetworkReply* reply, quint64 generation, bool readReply)
{
    const QByteArray head = reply->peek(1000);
    // Disconnected before abort(), so that onPostFinished() does not also handle the reply as a
    // network error. That handler would have deleted it, hence the deleteLater() here.
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
    reply->deleteLater();
    if (readReply && generation == _connectionGeneration && _isHTTP)
        rejectMessage(head);
}

void SSocketHTTP::onPostFinished(QNetworkReply* reply, quint64 generation)
{
    // A reply to a request of an earlier connection must not break the current one.
    if (generation != _connectionGeneration || !_isHTTP)
        return;
    if (reply->error() != QNetworkReply::NoError) {
        const bool security = isSecurityError(reply->error());
        _closeReason = security ? QStringLiteral("onSecurityErrorHTTP") : QStringLiteral("onIOErrorHTTP");
        close();
        // Follows close(), which shuts polling; reconnect() opens it again or changes to the
        // socket.
        if (security)
            reconnect();
        return;
    }
    handleReplyBody(reply->readAll());
}

void SSocketHTTP::handleReplyBody(const QByteArray& body)
{
    if (body.isEmpty())
        return;
    const quint64 generation = _connectionGeneration;
    // Unlike on the socket, the last message needs no end byte, as the end of the body completes
    // it. Empty pieces between end bytes are skipped.
    for (const QByteArray& piece : body.split(MESSAGE_END)) {
        if (piece.isEmpty())
            continue;
        if (!parseString(piece) || generation != _connectionGeneration)
            return;
    }
    // A reply with content may be followed by more, so the next poll comes early; after an empty
    // body the regular timer decides. The timer is remembered so that a close or a new connection
    // can cancel it.
    auto* earlyPoll = Timer::singleShot(EARLY_POLL_MS, this, [this] { pingHTTP(); });
    _earlyPolls.append(earlyPoll);
}

void SSocketHTTP::pingHTTP()
{
    if (!_isHTTP || !_pollingOpen)
        return;
    // Restarted before the token check, so the timer keeps running while there is no token, and an
    // early poll postpones the regular one.
    _pollTimer->start();
    if (!_token.isEmpty())
        post(QByteArray(), true);
}

void SSocketHTTP::stopTimers()
{
    _watchdog->stop();
    // Early polls are separate one-shot timers and go on running; cancelEarlyPolls() stops those.
    _pollTimer->stop();
}

void SSocketHTTP::cancelEarlyPolls()
{
    for (const QPointer<Timer>& poll : std::as_const(_earlyPolls)) {
        // A null entry is a timer that has already been deleted. A stopped one will not fire any
        // more, so it is deleted here.
        if (poll) {
            poll->stop();
            poll->deleteLater();
        }
    }
    _earlyPolls.clear();
}

void SSocketHTTP::setConnectedAndAuth(bool value)
{
    setObservable(this, _connectedAndAuth, value, &SSocketHTTP::connectedAndAuthChanged);
}

void SSocketHTTP::setHTTP(bool value)
{
    setObservable(this, _isHTTP, value, &SSocketHTTP::isHTTPChanged);
}

void SSocketHTTP::addListener(const QString& method, QObject* owner, SocketListeners::Handler handler, int priority)
{
    _listeners.add(method, owner, std::move(handler), priority);
}

void SSocketHTTP::removeListener(const QString& method, QObject* owner)
{
    _listeners.remove(method, owner);
}

void SSocketHTTP::removeListeners(QObject* owner)
{
    // Queued HTTP events look up their listeners at delivery, not on arrival, so this also affects
    // events still waiting in _pacing.
    _listeners.removeAll(owner);
}
