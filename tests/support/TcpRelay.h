#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

// A relay on a free port of 127.0.0.1 in front of a TCP port: each connection made to it is
// carried on a connection of its own to the target. cut() drops every connection carried so far
// on both sides, as a network that fails would; connections made afterwards are carried again.
//
// inject() makes what the target sends to the client arrive as a faulty network or server would
// deliver it, on the connections carried now (or, when there is none, on the next one).
class TcpRelay : public QObject
{
    Q_OBJECT
public:
    enum class Fault {
        None,
        // Every byte on its own.
        ByteAtATime,
        // Whatever comes within MERGE_MS in one write, several messages run together.
        Merged,
        // Each write cut in two inside a character of more than one byte (or in its middle), the
        // second half a moment later.
        SplitCharacters,
        // Nothing more reaches the client; its requests still reach the target.
        Silent,
        // The first half of the next message, then both sides are reset.
        ResetMidMessage,
        // A frame longer than any message may be, with no end, then the stream goes on.
        OversizedFrame,
    };
    static constexpr int MERGE_MS = 40;
    static constexpr int SPLIT_PAUSE_MS = 20;
    static constexpr qsizetype OVERSIZED_BYTES = 4 * 1024 * 1024 + 1;

    explicit TcpRelay(quint16 targetPort, QObject* parent = nullptr);

    quint16 port() const { return _server.serverPort(); }
    int connectionCount() const { return _connections; }
    void cut();
    void inject(Fault fault);

private:
    // One carried connection; its fault shapes the way from the target to the client.
    struct Pair
    {
        QPointer<QTcpSocket> client;
        QPointer<QTcpSocket> target;
        Fault fault = Fault::None;
        QByteArray held;
        std::unique_ptr<QTimer> release;
    };

    void carry();
    static void pipe(QTcpSocket* from, QTcpSocket* to);
    void toClient(Pair& pair);
    void setFault(Pair& pair, Fault fault);
    void releaseHeld(Pair& pair);
    static void reset(Pair& pair);

    QTcpServer _server;
    const quint16 _targetPort;
    QList<std::shared_ptr<Pair>> _pairs;
    Fault _nextFault = Fault::None;
    int _connections = 0;
};
