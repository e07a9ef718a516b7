#pragma once

#include "sockets/SocketListeners.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <QtQml/qqmlregistration.h>

class QNetworkAccessManager;
class QNetworkReply;
class QQmlEngine;
class QJSEngine;
class Timer;
class TweenQueue;

// The one connection to the game server: sends requests, turns every incoming message into one
// event for the listeners of its method, authenticates, watches the socket, reconnects, and falls
// back to HTTP polling.
class SSocketHTTP : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isHTTP READ isHTTP NOTIFY isHTTPChanged)
    Q_PROPERTY(bool connectedAndAuth READ connectedAndAuth NOTIFY connectedAndAuthChanged)
public:
    static constexpr int HIGHEST_PRIORITY = 2147483647;
    static constexpr int LOWEST_PRIORITY = -2147483647 - 1;
    static constexpr qsizetype MAX_MESSAGE_BYTES = 4 * 1024 * 1024;
    static constexpr int WATCHDOG_MS = 15000;
    static constexpr int POLL_MS = 3000;
    static constexpr int EARLY_POLL_MS = 500;
    static constexpr int POST_TIMEOUT_MS = 30000;
    static constexpr int INCORRECT_TOKEN_RECONNECT_MS = 100;

    static SSocketHTTP* getInstance();
    static SSocketHTTP* create(QQmlEngine*, QJSEngine*);

    // Sends one request; returns whether it went to the transport. While not connected (or, over
    // HTTP, without a token for anything but "auth") it is dropped.
    bool call(const QString& method, const QJsonArray& params = {}, bool isLog = false,
              const QVariant& customParams = {});

    bool isHTTP() const { return _isHTTP; }
    bool connected() const;
    bool connectedAndAuth() const { return _connectedAndAuth; }
    QString token() const { return _token; }
    QString host() const { return _host; }
    int port() const { return _port; }
    int closeCount() const { return _closeCount; }
    int attemptCounter() const { return _attempts; }
    bool isWatchdogRunning() const;
    bool isPollTimerRunning() const;

    void connectAndAuth(const QString& token = {}, const QString& host = {}, int port = -1,
                        const QString& key = {}, const QString& sessionKey = {});
    void auth();
    Q_INVOKABLE void reconnect();
    void close();
    void resetToken() { _token.clear(); }
    void pingHTTP();

    void addListener(const QString& method, QObject* owner, SocketListeners::Handler handler, int priority = 0);
    void removeListener(const QString& method, QObject* owner);
    void removeListeners(QObject* owner);

    // The full parameter list of an authentication without a token, in the server's order.
    QJsonArray fullAuthParams() const;

    // Hands one received message to the listeners, as an arrival on the current transport would.
    void handleMessage(const QJsonObject& message);
    // Reads one arrival of socket data: the bytes as the socket delivers them, in any cut.
    void receiveArrival(QByteArrayView bytes);
    // The methods that have listeners now, sorted.
    QStringList listenedMethods() const { return _listeners.types(); }

signals:
    void isHTTPChanged();
    void connectedAndAuthChanged();
    // The connection closed, for whatever reason; the connection's own bookkeeping of the close
    // (records reset, queues emptied) is done before.
    void closed();

private:
    SSocketHTTP();
    void registerOwnListeners();
    void openConnection();
    void openSocket();
    void onSocketData();
    void onSocketError(QAbstractSocket::SocketError error);
    void onSocketDisconnected();
    void onAuthAnswer(const SocketEvent& event);
    void onAuthError(const SocketEvent& event);
    void logInAgainWithTheSocialNetwork();
    void updatePlayer(double userId);
    void onIncorrectAuthToken();
    void showWrongProtocol();
    void onSetTempAuthToken(const SocketEvent& event);
    void onCloseEvent();
    void raiseCloseEvent();
    bool completeMessage(QByteArrayView tail);
    bool consumeMessageBytes(QByteArrayView bytes);
    bool parseString(const QByteArray& text);
    // A message that is not valid JSON, or too long to be one: logged, and the connection closes.
    void rejectMessage(const QByteArray& text);
    void dispatch(const SocketEvent& event);
    void setConnectedAndAuth(bool value);
    void setHTTP(bool value);
    void abortSocket();
    void stopTimers();
    void cancelEarlyPolls();
    void emptyPopUpQueues();
    void forgetOpenRequests();
    void writeDiagnostics(QVariantMap& record) const;
    void post(const QByteArray& body, bool readReply);
    void abortPosts();
    void onPostFinished(QNetworkReply* reply, quint64 generation);
    void rejectReply(QNetworkReply* reply, quint64 generation, bool readReply);
    void handleReplyBody(const QByteArray& body);
    QUrl pollUrl() const;
    static QByteArray requestText(const QString& method, const QJsonValue& params, int id);

    QTcpSocket* _socket;
    QNetworkAccessManager* _network;
    TweenQueue* _pacing;
    Timer* _watchdog;
    Timer* _pollTimer;
    QList<QPointer<Timer>> _earlyPolls;
    QList<QPointer<QNetworkReply>> _posts;
    QByteArray _buffer;
    quint64 _connectionGeneration = 0;
    SocketListeners _listeners;
    QString _token;
    QString _host;
    int _port = 0;
    QString _sessionKey;
    QString _closeReason;
    int _attempts = 0;
    int _closeCount = 0;
    bool _wrongProtocol = false;
    bool _ownSocketClose = false;
    bool _isHTTP = false;
    // In HTTP mode: from opening the connection until its close.
    bool _pollingOpen = false;
    bool _connectedAndAuth = false;
};
