#pragma once

#include "HttpReply.h"
#include "HttpRequest.h"
#include "HttpRequestReader.h"
#include "SocketWatch.h"

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>

class ContentDir;
class PollingEndpoint;
class QTcpSocket;

// HTTP/1.1 on one port: GET of the content files, POST of the polling endpoint. Connections
// stay open for further requests unless the client asks to close them.
class HttpServer : public QObject
{
    Q_OBJECT
public:
    HttpServer(const ContentDir& content, PollingEndpoint& polling, const SocketLimits& limits, QObject* parent = nullptr);

    bool listen(const QHostAddress& address, quint16 port);
    quint16 port() const { return _server.serverPort(); }
    QString errorString() const { return _server.errorString(); }

private:
    struct Peer
    {
        HttpRequestReader reader;
        SocketWatch* watch = nullptr;
    };

    void accept();
    void read(QTcpSocket* socket);
    HttpReply route(const HttpRequest& request, const QString& peer);
    HttpReply serveFile(const HttpRequest& request);
    void send(QTcpSocket* socket, SocketWatch& watch, const HttpReply& reply, bool keepAlive);
    static QString peerName(const QTcpSocket* socket);
    static QByteArray loggedTarget(const HttpRequest& request);

    QTcpServer _server;
    const ContentDir& _content;
    PollingEndpoint& _polling;
    const SocketLimits _limits;
    QHash<QTcpSocket*, Peer> _peers;
};
