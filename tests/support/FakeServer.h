#pragma once

#include "HttpRequest.h"
#include "HttpRequestReader.h"
#include "JsonObjectScanner.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>

// A game server peer on 127.0.0.1 for tests: a TCP server speaking the 0x03-framed protocol and
// an HTTP/1.1 server for static content and the polling endpoint, both on free ports. It records
// every byte and request the client sends and answers as the test scripts it.
//
// Outgoing messages go to the current TCP client while the client's last activity was on the
// socket; after a POST to the polling endpoint, or while no TCP client is connected, they wait in
// a queue that the next reply of the polling endpoint carries.
class FakeServer : public QObject
{
    Q_OBJECT
public:
    using RequestHandler = std::function<QJsonValue(const QJsonObject& request)>;

    explicit FakeServer(QObject* parent = nullptr);
    ~FakeServer() override;

    quint16 tcpPort() const { return _tcpPort; }
    quint16 httpPort() const { return _httpPort; }
    QString httpBase() const;

    // HTTP static content; `path` has no query string.
    void serve(const QString& path, const QByteArray& body, int status = 200,
               const QByteArray& contentType = "text/xml; charset=utf-8");
    // The file of the project's content folder at `path`, served there; false when it is missing.
    bool serveContentFile(const QString& path);
    // The content folder's locale list and its dictionaries; false when one is missing.
    bool serveContentLocales();
    // Successive requests get successive (status, body); the last one repeats.
    void serveSequence(const QString& path, QList<QPair<int, QByteArray>> replies);
    QList<HttpRequest> httpRequests() const { return _httpRequests; }
    QList<HttpRequest> httpRequestsTo(const QString& path) const;
    bool waitForHttpRequests(int count, int timeoutMs = 5000);

    // How the polling endpoint fails, until set back to None. Requests are still read and recorded.
    enum class PollFault { None, Status500, Hang, NotProtocol, RedirectLoop, HugeContentLength };
    void setPollFault(PollFault fault) { _pollFault = fault; }

    // HTTP polling endpoint, "/tw/vorn" unless set.
    void setPollPath(const QString& path) { _pollPath = path; }
    QString pollPath() const { return _pollPath; }
    // While held, replies of the polling endpoint wait until released, so that tests can
    // complete them in any order. A released reply carries the queue as it is at release.
    void holdPollReplies(bool hold) { _holdPolls = hold; }
    int heldPollCount() const { return int(_heldPolls.size()); }
    bool waitForHeldPolls(int count, int timeoutMs = 5000);
    void releaseHeldPoll(int index);
    // Messages waiting for the next reply of the polling endpoint.
    int queuedCount() const { return int(_queue.size()); }

    // TCP
    bool waitForClient(int timeoutMs = 5000);
    int connectionCount() const { return _connectionCount; }
    bool hasClient() const;
    void send(const QByteArray& jsonText);
    void sendJson(const QJsonObject& message);
    void push(const QString& method, const QJsonValue& params);
    void answer(int id, const QJsonValue& result);
    void answerError(int id, int code, const QString& message);
    void sendRaw(const QByteArray& bytes);
    QByteArray receivedBytes() const { return _receivedBytes; }
    QList<QJsonObject> receivedMessages() const { return _receivedMessages; }
    QList<QJsonObject> receivedMessages(const QString& method) const;
    bool waitForMessages(int count, int timeoutMs = 5000);
    bool waitForMethod(const QString& method, int timeoutMs = 5000);

    // When a request with this method arrives, a returned value other than undefined is sent as
    // {"id": id, "result": value}.
    void onRequest(const QString& method, RequestHandler handler);

    void disconnectClient();
    // Refuse new TCP connections / accept them again on the same port.
    void stopListening();
    void resumeListening();
    // The same for the HTTP server.
    void stopHttpListening();
    void resumeHttpListening();

signals:
    void messageReceived(const QJsonObject& message);
    void clientConnected();

private:
    struct StaticReply
    {
        QList<QPair<int, QByteArray>> replies;
        QByteArray contentType;
        int served = 0;
    };
    struct HttpConnection
    {
        HttpRequestReader reader;
        bool busy = false; // a held reply is outstanding; later requests wait behind it
    };
    struct HeldPoll
    {
        QPointer<QTcpSocket> socket;
        bool keepAlive = true;
    };

    void acceptTcp();
    void readTcp(QTcpSocket* socket);
    void acceptHttp();
    void readHttp(QTcpSocket* socket);
    void handleHttp(QTcpSocket* socket, const HttpRequest& request);
    void handlePoll(QTcpSocket* socket, const HttpRequest& request);
    void replyStatic(QTcpSocket* socket, const HttpRequest& request);
    void replyFaulty(QTcpSocket* socket, const HttpRequest& request);
    void reply(QTcpSocket* socket, int status, const QByteArray& contentType, const QByteArray& body, bool keepAlive);
    QByteArray takeQueue();
    void receive(const QByteArray& jsonText);
    void listenTcp();
    void listenHttp();

    QTcpServer _tcpServer;
    QTcpServer _httpServer;
    quint16 _tcpPort = 0;
    quint16 _httpPort = 0;
    QPointer<QTcpSocket> _client;
    QHash<QTcpSocket*, JsonObjectScanner> _scanners;
    QHash<QTcpSocket*, HttpConnection> _httpConnections;
    int _connectionCount = 0;
    bool _httpMode = false;
    QString _pollPath = "/tw/vorn";
    bool _holdPolls = false;
    PollFault _pollFault = PollFault::None;
    QList<HeldPoll> _heldPolls;
    QList<QByteArray> _queue;
    QMap<QString, StaticReply> _static;
    QList<HttpRequest> _httpRequests;
    QByteArray _receivedBytes;
    QList<QJsonObject> _receivedMessages;
    QHash<QString, RequestHandler> _handlers;
};
