#include "SocketClient.h"

#include "Dispatcher.h"
#include "Session.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonParseError>

SocketClient::SocketClient(QTcpSocket* socket, const Dispatcher& dispatcher, const SocketLimits& limits, QObject* parent)
    : QObject(parent)
    , _socket(socket)
    , _dispatcher(dispatcher)
    , _name(QStringLiteral("tcp %1:%2").arg(socket->peerAddress().toString()).arg(socket->peerPort()))
{
    _socket->setParent(this);
    _watch = new SocketWatch(socket, limits, _name);
    // What the server writes in one turn of its event loop goes out together when the loop comes
    // round, and must not wait for the client to acknowledge an earlier write.
    _socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(_socket, &QTcpSocket::readyRead, this, &SocketClient::read);
    connect(_socket, &QTcpSocket::disconnected, this, &SocketClient::closed);
    qInfo().noquote() << _name << "connected";
}

SocketClient::~SocketClient()
{
    if (session())
        session()->detach(this);
}

void SocketClient::setSession(Session* session)
{
    if (session == this->session())
        return;
    if (this->session())
        this->session()->detach(this);
    Connection::setSession(session);
    _watch->setSignedIn(session != nullptr);
    if (session)
        session->attach(this);
}

void SocketClient::write(const QByteArray& frame)
{
    if (_socket->state() != QAbstractSocket::ConnectedState || !_watch->open())
        return;
    // Buffered: the answer and the pushes of the same request leave in one write, when the event
    // loop comes round, without waiting for the socket to be told writable.
    _socket->write(frame);
    _watch->checkOutput();
    if (!_flushPosted) {
        _flushPosted = true;
        QMetaObject::invokeMethod(this, &SocketClient::flush, Qt::QueuedConnection);
    }
}

void SocketClient::flush()
{
    _flushPosted = false;
    if (_socket->state() == QAbstractSocket::ConnectedState)
        _socket->flush();
}

void SocketClient::takenOver()
{
    qInfo().noquote() << _name << "signed in elsewhere";
    Connection::setSession(nullptr);
    _watch->setSignedIn(false);
}

void SocketClient::read()
{
    const QByteArray arrived = _socket->readAll();
    if (!_watch->open())
        return;
    for (const QByteArray& text : _scanner.append(arrived)) {
        // A peer being dropped gets nothing more done for it.
        if (!_watch->open())
            return;
        handleText(text);
    }
    if (_scanner.overflowed()) {
        qWarning().noquote() << _name << "request too long, closing";
        _socket->abort();
    }
}

void SocketClient::handleText(const QByteArray& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qWarning().noquote() << _name << "not a JSON request:" << error.errorString();
        return;
    }
    _dispatcher.dispatch(*this, document.object());
}

void SocketClient::closed()
{
    qInfo().noquote() << _name << "closed";
    if (session())
        session()->detach(this);
    deleteLater();
}
