/*
 * Answers HTTP requests on one port: POST on the polling path goes to the polling endpoint, GET on
 * other paths to the content folder. Each socket has its own reader, which collects bytes across
 * reads until a request is whole, and its own watch. Requests of one connection are answered one
 * after another, in the order they came.
 */
#include "HttpServer.h"

#include "ContentDir.h"
#include "HttpResponse.h"
#include "PollingEndpoint.h"

#include <QDebug>
#include <QFile>
#include <QTcpSocket>

HttpServer::HttpServer(const ContentDir& content, PollingEndpoint& polling, const SocketLimits& limits, QObject* parent)
    : QObject(parent)
    , _content(content)
    , _polling(polling)
    , _limits(limits)
{
    connect(&_server, &QTcpServer::newConnection, this, &HttpServer::accept);
}

bool HttpServer::listen(const QHostAddress& address, quint16 port)
{
    return _server.listen(address, port);
}

void HttpServer::accept()
{
    // One signal may stand for several waiting connections, so the queue is emptied each time.
    while (QTcpSocket* socket = _server.nextPendingConnection()) {
        socket->setParent(this);
        _peers.insert(socket, {HttpRequestReader(), new SocketWatch(socket, _limits, "http " + peerName(socket))});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            _peers.remove(socket);
            socket->deleteLater();
        });
    }
}

void HttpServer::read(QTcpSocket* socket)
{
    const auto peer = _peers.find(socket);
    if (peer == _peers.end())
        return;
    HttpRequestReader& reader = peer->reader;
    SocketWatch& watch = *peer->watch;
    reader.append(socket->readAll());
    // One read may hold several requests, hence the loop. The socket state has to be tested first:
    // send may close the connection, and the disconnected handler then removes the entry that
    // `reader` refers to.
    while (socket->state() == QAbstractSocket::ConnectedState && watch.open()) {
        const std::optional<HttpRequest> request = reader.next();
        // Tested before the missing request below, which only means that more bytes are needed.
        // After a malformed request the connection is closed rather than read on.
        if (reader.failed()) {
            qInfo().noquote() << "http" << peerName(socket) << "bad request";
            send(socket, watch, {400, "text/plain; charset=utf-8", "Bad Request"}, false);
            return;
        }
        if (!request)
            return;
        const HttpReply reply = route(*request, peerName(socket));
        qInfo().noquote() << "http" << peerName(socket) << request->method << loggedTarget(*request) << reply.status
                          << reply.body.size();
        send(socket, watch, reply, request->keepAlive());
    }
}

HttpReply HttpServer::route(const HttpRequest& request, const QString& peer)
{
    // The polling path is taken out before the content lookup, so a content file of the same path
    // would not be served.
    if (request.path == PollingEndpoint::PATH) {
        if (request.method != "POST")
            return {405, "text/plain; charset=utf-8", "Method Not Allowed"};
        return _polling.handle(request, peer);
    }
    if (request.method != "GET")
        return {405, "text/plain; charset=utf-8", "Method Not Allowed"};
    return serveFile(request);
}

HttpReply HttpServer::serveFile(const HttpRequest& request)
{
    const ContentDir::Lookup found = _content.find(request.path);
    if (found.status != 200)
        return {found.status, "text/plain; charset=utf-8", found.status == 403 ? "Forbidden" : "Not Found"};
    QFile file(found.filePath);
    // A file that was found but cannot be opened is answered as missing.
    if (!file.open(QIODevice::ReadOnly))
        return {404, "text/plain; charset=utf-8", "Not Found"};
    return {200, ContentDir::contentType(found.filePath), file.readAll()};
}

void HttpServer::send(QTcpSocket* socket, SocketWatch& watch, const HttpReply& reply, bool keepAlive)
{
    socket->write(HttpResponse::build(reply.status, reply.contentType, reply.body, keepAlive));
    socket->flush();
    watch.checkOutput();
    // disconnectFromHost first lets the bytes still waiting go out, so the reply is not cut short.
    if (!keepAlive)
        socket->disconnectFromHost();
}

// A polling token is a secret: the log keeps only enough of it to tell two players apart.
QByteArray HttpServer::loggedTarget(const HttpRequest& request)
{
    static constexpr qsizetype KEPT = 4;
    const qsizetype queryStart = request.target.indexOf('?');
    if (queryStart < 0)
        return request.target;
    QByteArrayList items = request.target.mid(queryStart + 1).split('&');
    for (QByteArray& item : items) {
        if (!item.startsWith("token="))
            continue;
        const QByteArray token = item.mid(6);
        // Four characters are shown only if the token has more than eight: "abcdefghijkl" is
        // logged as "token=abcd...", while "abcdefgh" becomes "token=...", as half of a short
        // token would give too much away.
        item = "token=" + (token.size() > 2 * KEPT ? token.left(KEPT) : QByteArray()) + "...";
    }
    return request.target.left(queryStart + 1) + items.join('&');
}

QString HttpServer::peerName(const QTcpSocket* socket)
{
    return QStringLiteral("%1:%2").arg(socket->peerAddress().toString()).arg(socket->peerPort());
}
