/*
 * Turns every pending TCP connection into a SocketClient, a child of this server that handles the
 * socket from then on.
 */
#include "SocketServer.h"

#include "SocketClient.h"

#include <QTcpSocket>

SocketServer::SocketServer(const Dispatcher& dispatcher, const SocketLimits& limits, QObject* parent)
    : QObject(parent)
    , _dispatcher(dispatcher)
    , _limits(limits)
{
    connect(&_server, &QTcpServer::newConnection, this, &SocketServer::accept);
}

bool SocketServer::listen(const QHostAddress& address, quint16 port)
{
    return _server.listen(address, port);
}

void SocketServer::accept()
{
    // A null pointer marks the queue as empty and ends the loop.
    while (QTcpSocket* socket = _server.nextPendingConnection())
        new SocketClient(socket, _dispatcher, _limits, this);
}
