#include "HttpServer.h"

#include "ContentDir.h"
#include "HttpResponse.h"
#include "PollingEndpoint.h"

#include <QDebug>
#include <QFile>
#include <QTcpSocket>

HttpServer::HttpServer(const ContentDir& content, PollingEndpoint& polling, QObject* parent)
    : QObject(parent)
    , _content(content)
    , _polling(polling)
{
    connect(&_server, &QTcpServer::newConnection, this, &HttpServer::accept);
}

bool HttpServer::listen(const QHostAddress& address, quint16 port)
{
    return _server.listen(address, port);
}

void HttpServer::accept()
{
    while (QTcpSocket* socket = _server.nextPendingConnection()) {
        socket->setParent(this);
        _readers.insert(socket, HttpRequestReader());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            _readers.remove(socket);
            socket->deleteLater();
        });
    }
}

void HttpServer::read(QTcpSocket* socket)
{
    auto reader = _readers.find(socket);
    if (reader == _readers.end())
        return;
    reader->append(socket->readAll());
    while (socket->state() == QAbstractSocket::ConnectedState) {
        const std::optional<HttpRequest> request = reader->next();
        if (reader->failed()) {
            qInfo().noquote() << "http" << peerName(socket) << "bad request";
            send(socket, {400, "text/plain; charset=utf-8", "Bad Request"}, false);
            return;
        }
        if (!request)
            return;
        const HttpReply reply = route(*request, peerName(socket));
        qInfo().noquote() << "http" << peerName(socket) << request->method << request->target << reply.status
                          << reply.body.size();
        send(socket, reply, request->keepAlive());
    }
}

HttpReply HttpServer::route(const HttpRequest& request, const QString& peer)
{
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
    if (!file.open(QIODevice::ReadOnly))
        return {404, "text/plain; charset=utf-8", "Not Found"};
    return {200, ContentDir::contentType(found.filePath), file.readAll()};
}

void HttpServer::send(QTcpSocket* socket, const HttpReply& reply, bool keepAlive)
{
    socket->write(HttpResponse::build(reply.status, reply.contentType, reply.body, keepAlive));
    socket->flush();
    if (!keepAlive)
        socket->disconnectFromHost();
}

QString HttpServer::peerName(const QTcpSocket* socket)
{
    return QStringLiteral("%1:%2").arg(socket->peerAddress().toString()).arg(socket->peerPort());
}
