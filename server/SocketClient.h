#pragma once

#include "Connection.h"
#include "JsonObjectScanner.h"
#include "SessionLink.h"
#include "SocketWatch.h"

#include <QObject>
#include <QTcpSocket>

class Dispatcher;

// One socket connection: reads the client's stream of concatenated JSON requests and writes
// the session's messages, each ended by 0x03. It deletes itself when the socket closes.
class SocketClient : public QObject, public Connection, public SessionLink
{
    Q_OBJECT
public:
    SocketClient(QTcpSocket* socket, const Dispatcher& dispatcher, const SocketLimits& limits, QObject* parent = nullptr);
    ~SocketClient() override;

    void setSession(Session* session) override;
    void write(const QByteArray& frame) override;
    void takenOver() override;
    QString describe() const override { return _name; }

protected:
    void deliver(const QByteArray& frame) override { write(frame); }

private:
    void read();
    void handleText(const QByteArray& text);
    void closed();
    void flush();

    QTcpSocket* _socket;
    SocketWatch* _watch;
    const Dispatcher& _dispatcher;
    JsonObjectScanner _scanner;
    QString _name;
    bool _flushPosted = false;
};
