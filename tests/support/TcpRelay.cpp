#include "TcpRelay.h"

#include <QHostAddress>

namespace {
// Where to cut bytes so that a character of more than one byte falls in two; the middle when
// there is none.
qsizetype splitPoint(const QByteArray& bytes)
{
    for (qsizetype at = 0; at + 1 < bytes.size(); ++at) {
        if ((quint8(bytes.at(at)) & 0xC0) == 0xC0)
            return at + 1;
    }
    return bytes.size() / 2;
}
}

TcpRelay::TcpRelay(quint16 targetPort, QObject* parent) : QObject(parent), _targetPort(targetPort)
{
    _server.listen(QHostAddress::LocalHost, 0);
    connect(&_server, &QTcpServer::newConnection, this, &TcpRelay::carry);
}

void TcpRelay::cut()
{
    for (const auto& pair : std::as_const(_pairs))
        reset(*pair);
    _pairs.clear();
}

void TcpRelay::inject(Fault fault)
{
    _nextFault = Fault::None;
    bool carrying = false;
    for (const auto& pair : std::as_const(_pairs)) {
        if (pair->client && pair->target) {
            setFault(*pair, fault);
            carrying = true;
        }
    }
    if (!carrying)
        _nextFault = fault;
}

void TcpRelay::setFault(Pair& pair, Fault fault)
{
    pair.fault = fault;
    if (fault == Fault::OversizedFrame && pair.client)
        pair.client->write(QByteArray(OVERSIZED_BYTES, 'x'));
}

void TcpRelay::carry()
{
    while (QTcpSocket* client = _server.nextPendingConnection()) {
        ++_connections;
        auto* target = new QTcpSocket(this);
        client->setParent(this);
        for (QTcpSocket* socket : {client, target})
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        auto pair = std::make_shared<Pair>();
        pair->client = client;
        pair->target = target;
        pair->release = std::make_unique<QTimer>();
        connect(pair->release.get(), &QTimer::timeout, this, [this, weak = std::weak_ptr<Pair>(pair)] {
            if (const auto held = weak.lock())
                releaseHeld(*held);
        });
        // What the client sends before the target answers waits in the client socket's buffer.
        connect(target, &QTcpSocket::connected, client, [client, target] { pipe(client, target); });
        connect(client, &QTcpSocket::readyRead, target, [client, target] {
            if (target->state() == QAbstractSocket::ConnectedState)
                pipe(client, target);
        });
        connect(target, &QTcpSocket::readyRead, client, [this, weak = std::weak_ptr<Pair>(pair)] {
            if (const auto carried = weak.lock())
                toClient(*carried);
        });
        connect(client, &QTcpSocket::disconnected, target, &QTcpSocket::disconnectFromHost);
        connect(target, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
        connect(target, &QTcpSocket::errorOccurred, client, [client] { client->disconnectFromHost(); });
        for (QTcpSocket* socket : {client, target})
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        target->connectToHost(QHostAddress::LocalHost, _targetPort);
        _pairs.append(pair);
        if (_nextFault != Fault::None)
            setFault(*pair, std::exchange(_nextFault, Fault::None));
    }
}

void TcpRelay::pipe(QTcpSocket* from, QTcpSocket* to)
{
    to->write(from->readAll());
}

void TcpRelay::toClient(Pair& pair)
{
    if (!pair.target || !pair.client)
        return;
    const QByteArray bytes = pair.target->readAll();
    switch (pair.fault) {
    case Fault::None:
    case Fault::OversizedFrame:
        pair.client->write(bytes);
        return;
    case Fault::Silent:
        return;
    case Fault::ByteAtATime:
        pair.held += bytes;
        pair.release->start(0);
        return;
    case Fault::Merged:
        pair.held += bytes;
        if (!pair.release->isActive())
            pair.release->start(MERGE_MS);
        return;
    case Fault::SplitCharacters: {
        const qsizetype at = splitPoint(pair.held + bytes);
        const QByteArray all = pair.held + bytes;
        pair.client->write(all.left(at));
        pair.held = all.mid(at);
        pair.release->start(SPLIT_PAUSE_MS);
        return;
    }
    case Fault::ResetMidMessage: {
        const qsizetype end = bytes.indexOf('\x03');
        pair.client->write(bytes.left((end < 0 ? bytes.size() : end) / 2));
        pair.client->flush();
        reset(pair);
        return;
    }
    }
}

void TcpRelay::releaseHeld(Pair& pair)
{
    if (!pair.client || pair.held.isEmpty()) {
        pair.release->stop();
        return;
    }
    if (pair.fault == Fault::ByteAtATime) {
        pair.client->write(pair.held.left(1));
        pair.client->flush();
        pair.held.remove(0, 1);
        return;
    }
    pair.client->write(std::exchange(pair.held, QByteArray()));
    pair.release->stop();
}

void TcpRelay::reset(Pair& pair)
{
    for (QTcpSocket* socket : {pair.client.data(), pair.target.data()}) {
        if (socket)
            socket->abort();
    }
}
