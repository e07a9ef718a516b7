/*
 * Wraps a QTcpServer and hands its connections the one dispatcher and limits given at
 * construction.
 */
#pragma once

#include "SocketWatch.h"

#include <QHostAddress>
#include <QObject>
#include <QTcpServer>

class Dispatcher;

// Accepts the socket connections of the protocol.
class SocketServer : public QObject
{
    Q_OBJECT
public:
    SocketServer(const Dispatcher& dispatcher, const SocketLimits& limits, QObject* parent = nullptr);

    // False means failure, with the reason in errorString(); for port 0 the system picks one,
    // which port() reports.
    bool listen(const QHostAddress& address, quint16 port);
    quint16 port() const { return _server.serverPort(); }
    QString errorString() const { return _server.errorString(); }

private:
    void accept();

    QTcpServer _server;
    const Dispatcher& _dispatcher;
    const SocketLimits _limits;
};
