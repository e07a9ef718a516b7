#include "TcpRelay.h"

#include <QHostAddress>

TcpRelay::TcpRelay(quint16 targetPort, QObject* parent) : QObject(parent), _targetPort(targetPort)
{
    _server.listen(QHostAddress::LocalHost, 0);
    connect(&_server, &QTcpServer::newConnection, this, &TcpRelay::carry);
}

void TcpRelay::cut()
{
    for (const Pair& pair : std::as_const(_pairs)) {
        for (QTcpSocket* socket : {pair.client.data(), pair.target.data()}) {
            if (socket)
                socket->abort();
        }
    }
    _pairs.clear();
}

void TcpRelay::carry()
{
    while (QTcpSocket* client = _server.nextPendingConnection()) {
        ++_connections;
        auto* target = new QTcpSocket(this);
        client->setParent(this);
        for (QTcpSocket* socket : {client, target})
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // What the client sends before the target answers waits in the client socket's buffer.
        connect(target, &QTcpSocket::connected, client, [client, target] { pipe(client, target); });
        connect(client, &QTcpSocket::readyRead, target, [client, target] {
            if (target->state() == QAbstractSocket::ConnectedState)
                pipe(client, target);
        });
        connect(target, &QTcpSocket::readyRead, client, [client, target] { pipe(target, client); });
        connect(client, &QTcpSocket::disconnected, target, &QTcpSocket::disconnectFromHost);
        connect(target, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
        connect(target, &QTcpSocket::errorOccurred, client, [client] { client->disconnectFromHost(); });
        for (QTcpSocket* socket : {client, target})
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        target->connectToHost(QHostAddress::LocalHost, _targetPort);
        _pairs.append(Pair{client, target});
    }
}

void TcpRelay::pipe(QTcpSocket* from, QTcpSocket* to)
{
    to->write(from->readAll());
}
