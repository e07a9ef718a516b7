/*
 * Two triggers end in drop(): the idle timer, which runs while nobody is signed in and restarts on
 * arriving bytes, and the check of unsent output after a write.
 */
#include "SocketWatch.h"

#include <QDebug>
#include <QTcpSocket>

SocketWatch::SocketWatch(QTcpSocket* socket, const SocketLimits& limits, const QString& name)
    : QObject(socket)
    , _socket(socket)
    , _limits(limits)
    , _name(name)
{
    _idle.setSingleShot(true);
    _idle.setInterval(limits.idleMs);
    connect(&_idle, &QTimer::timeout, this, [this] { drop("silent, closing"); });
    connect(socket, &QTcpSocket::readyRead, this, &SocketWatch::received);
    _idle.start();
}

void SocketWatch::setSignedIn(bool signedIn)
{
    _signedIn = signedIn;
    if (signedIn)
        _idle.stop();
    else
        _idle.start();
}

void SocketWatch::checkOutput()
{
    if (_socket->bytesToWrite() > _limits.maxUnsentBytes)
        drop("reads too slowly, dropping");
}

void SocketWatch::received()
{
    if (!_signedIn)
        _idle.start();
}

void SocketWatch::drop(const char* why)
{
    if (_dropping)
        return;
    _dropping = true;
    _idle.stop();
    qWarning().noquote() << _name << why;
    // abort() emits disconnected, which makes SocketClient detach its session, so it must not run
    // inside a write.
    QMetaObject::invokeMethod(_socket, &QTcpSocket::abort, Qt::QueuedConnection);
}
