#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

// A relay on a free port of 127.0.0.1 in front of a TCP port: each connection made to it is
// carried on a connection of its own to the target. cut() drops every connection carried so far
// on both sides, as a network that fails would; connections made afterwards are carried again.
class TcpRelay : public QObject
{
    Q_OBJECT
public:
    explicit TcpRelay(quint16 targetPort, QObject* parent = nullptr);

    quint16 port() const { return _server.serverPort(); }
    int connectionCount() const { return _connections; }
    void cut();

private:
    struct Pair
    {
        QPointer<QTcpSocket> client;
        QPointer<QTcpSocket> target;
    };

    void carry();
    static void pipe(QTcpSocket* from, QTcpSocket* to);

    QTcpServer _server;
    const quint16 _targetPort;
    QList<Pair> _pairs;
    int _connections = 0;
};
