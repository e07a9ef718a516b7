#include "ServerTestCase.h"
#include "ServerWire.h"
#include "TimeScale.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTest>
#include <functional>

using namespace ServerWire;

namespace {
// What a hostile peer does to the server over raw sockets; it returns what went wrong, empty when
// the server answered the abuse as it must.
using Abuse = std::function<QString(const LocalServerProcess& server)>;

// Limits small enough for a test to reach: silent sockets that have not signed in close after
// IDLE_MS, a peer that lets more than MAX_UNSENT_BYTES of its output wait is dropped.
constexpr int IDLE_MS = 400;
constexpr int MAX_UNSENT_BYTES = 256 * 1024;

qint64 residentKiB(qint64 pid)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

QTcpSocket* connectedSocket(quint16 port, QObject* owner)
{
    auto* socket = new QTcpSocket(owner);
    socket->connectToHost(QHostAddress::LocalHost, port);
    return socket->waitForConnected(3000) ? socket : nullptr;
}

// Reads and drops what comes until the server closes the socket.
bool closedByServer(QTcpSocket& socket, int timeoutMs)
{
    return QTest::qWaitFor([&] {
        socket.readAll();
        return socket.state() == QAbstractSocket::UnconnectedState;
    }, timeoutMs);
}

QString expectClosed(QTcpSocket* socket, int timeoutMs, const QString& what)
{
    if (!socket)
        return "no connection";
    return closedByServer(*socket, timeoutMs) ? QString() : what + " stayed open";
}

// Writes everything, however slowly the server takes it.
bool writeAll(QTcpSocket& socket, const QByteArray& bytes)
{
    socket.write(bytes);
    const QDeadlineTimer deadline(TimeScale::ms(60000));
    while (socket.bytesToWrite() > 0 && !deadline.hasExpired())
        if (!socket.waitForBytesWritten(int(deadline.remainingTime())) && socket.state() != QAbstractSocket::ConnectedState)
            return false;
    return socket.bytesToWrite() == 0;
}

QByteArray repeated(const QByteArray& piece, int times)
{
    QByteArray bytes;
    bytes.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i)
        bytes += piece;
    return bytes;
}

// A signed-in player that sends without ever reading: the server's output to it piles up.
QString floodUnread(quint16 port, const QByteArray& signIn, const QByteArray& request, int times)
{
    QObject owner;
    QTcpSocket* socket = connectedSocket(port, &owner);
    if (!socket)
        return "no connection";
    socket->setReadBufferSize(1024);
    // A small window of its own, which the kernel does not grow: what the server sends waits on the
    // server's side, however busy the machine.
    socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
    if (!signIn.isEmpty())
        socket->write(signIn);
    writeAll(*socket, repeated(request, times));
    // Still reading nothing (what came while waiting would let a slow server keep up): the
    // server's reset shows when a write to the socket fails.
    const bool dropped = QTest::qWaitFor([&] {
        socket->write(request);
        return socket->state() == QAbstractSocket::UnconnectedState;
    }, TimeScale::ms(30000));
    return dropped ? QString() : "the peer that reads nothing was not dropped";
}

Abuse silentSockets(int count, const QByteArray& firstBytes, bool http)
{
    return [=](const LocalServerProcess& server) {
        QObject owner;
        QList<QTcpSocket*> sockets;
        for (int i = 0; i < count; ++i) {
            QTcpSocket* socket = connectedSocket(http ? server.httpPort() : server.tcpPort(), &owner);
            if (!socket)
                return QString("connection %1 refused").arg(i);
            socket->write(firstBytes);
            sockets.append(socket);
        }
        for (QTcpSocket* socket : sockets)
            if (!closedByServer(*socket, IDLE_MS + 5000))
                return QString("a silent socket stayed open");
        return QString();
    };
}
}

Q_DECLARE_METATYPE(Abuse)

// Clients that misbehave: garbage, huge requests, many and slow and half-open connections, output
// never read. The server closes or drops them, and stays sound for everyone else.
class TestServerHostile : public ServerTestCase
{
    Q_OBJECT
private slots:
    void initTestCase() { startServer(); }
    void cleanupTestCase() { stopServer(); }
    void hostileClientsLeaveTheServerSound_data();
    void hostileClientsLeaveTheServerSound();
    void signedInSocketsMayStaySilent();
    void logShortensPollingTokens();
};

void TestServerHostile::hostileClientsLeaveTheServerSound_data()
{
    QTest::addColumn<Abuse>("abuse");

    const QByteArray auth = text(guestAuth(1));
    const QByteArray enterHall = text(call("enterHall", {1}, 2));
    QTest::newRow("garbage") << Abuse([](const LocalServerProcess& server) {
        QObject owner;
        QTcpSocket* socket = connectedSocket(server.tcpPort(), &owner);
        if (!socket)
            return QString("no connection");
        QByteArray noise;
        for (int i = 0; i < 65536; ++i)
            noise += char((i * 7919) % 251);
        writeAll(*socket, noise + "\x03\x03}]\"" + repeated("]", 1000));
        return QString();
    });
    QTest::newRow("a request past the size bound") << Abuse([](const LocalServerProcess& server) {
        QObject owner;
        QTcpSocket* socket = connectedSocket(server.tcpPort(), &owner);
        if (!socket)
            return QString("no connection");
        writeAll(*socket, R"({"method":"auth","params":[")" + QByteArray(5 * 1024 * 1024, 'a'));
        return expectClosed(socket, 5000, "the socket of the huge request");
    });
    QTest::newRow("a request a byte at a time") << Abuse([auth](const LocalServerProcess& server) {
        QObject owner;
        QTcpSocket* socket = connectedSocket(server.tcpPort(), &owner);
        if (!socket)
            return QString("no connection");
        for (char byte : auth) {
            socket->write(&byte, 1);
            socket->waitForBytesWritten(1000);
        }
        return QTest::qWaitFor([&] { return socket->bytesAvailable() > 0 || socket->waitForReadyRead(10); }, 3000)
                   ? QString()
                   : QString("no answer to a request sent byte by byte");
    });
    QTest::newRow("many silent connections") << silentSockets(200, {}, false);
    QTest::newRow("half a request, then silence") << silentSockets(1, R"({"method":"auth","par)", false);
    QTest::newRow("silent HTTP connections") << silentSockets(50, {}, true);
    QTest::newRow("half an HTTP request, then silence") << silentSockets(1, "GET /pic.svg HTTP/1.1\r\nHost:", true);
    QTest::newRow("a huge Content-Length") << Abuse([](const LocalServerProcess& server) {
        const QByteArray response = rawHttp(server.httpPort(), "POST /tw/vorn HTTP/1.1\r\nHost: x\r\nContent-Length: 99999999999\r\n\r\n{}");
        return statusOf(response) == 400 ? QString() : "answered " + QString::fromLatin1(response.left(40));
    });
    QTest::newRow("a socket's output never read") << Abuse([auth, enterHall](const LocalServerProcess& server) {
        return floodUnread(server.tcpPort(), auth, enterHall, 150000);
    });
    QTest::newRow("HTTP answers never read") << Abuse([](const LocalServerProcess& server) {
        return floodUnread(server.httpPort(), {}, "GET /pic.svg HTTP/1.1\r\nHost: x\r\n\r\n", 100000);
    });
}

// After each abuse the server still runs, signs a new player in at once, has not grown without
// bound, and no handler of it failed.
void TestServerHostile::hostileClientsLeaveTheServerSound()
{
    QFETCH(Abuse, abuse);
    LocalServerProcess server;
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer holds freed memory back to catch a use after the free; what it holds
    // is not the server's growth.
    const QString sanitizer = qEnvironmentVariable("ASAN_OPTIONS");
    server.setEnvironmentVariable("ASAN_OPTIONS", sanitizer + (sanitizer.isEmpty() ? "" : ":") + "quarantine_size_mb=8");
#endif
    QVERIFY(server.start(serverArguments({"--idle-ms", QString::number(IDLE_MS), "--max-unsent-bytes",
                                          QString::number(MAX_UNSENT_BYTES)})));
    const qint64 before = residentKiB(server.processId());
    QCOMPARE(abuse(server), QString());

    QVERIFY(server.isRunning());
    QElapsedTimer signingIn;
    signingIn.start();
    ProtocolClient newcomer(server.tcpPort());
    QVERIFY(newcomer.connected());
    QCOMPARE(newcomer.signIn(guestAuth(1)).size(), 4);
    QVERIFY2(signingIn.elapsed() < TimeScale::ms(2000), qPrintable(QString("a sign-in took %1 ms").arg(signingIn.elapsed())));
    const qint64 grownKiB = residentKiB(server.processId()) - before;
    QVERIFY2(grownKiB < 64 * 1024, qPrintable(QString("the server grew by %1 KiB").arg(grownKiB)));
    const QByteArray log = server.readLog();
    QVERIFY2(!log.contains(" failed "), log.right(2000).constData());
}

// A signed-in player who has nothing to say keeps the socket: the time-out is for sockets that
// never sign in. The server's pings go to it all the while.
void TestServerHostile::signedInSocketsMayStaySilent()
{
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments({"--idle-ms", QString::number(IDLE_MS), "--ping-ms", "100"})));
    ProtocolClient player(server.tcpPort());
    QVERIFY(player.connected());
    QCOMPARE(player.signIn(guestAuth(1)).size(), 4);
    QTest::qWait(3 * IDLE_MS);
    QCOMPARE(texts(player.read(1)), text(push("ping", QJsonArray{})));
    player.write(text(call("enterHall", {1}, 2)));
    QCOMPARE(text(player.readAnswers(1).value(0)), text(answer(2, true)));
}

// A polling token is a secret: the log names it by its first characters only.
void TestServerHostile::logShortensPollingTokens()
{
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    const QJsonObject signedIn = post(server.httpPort(), QString(), text(guestAuth(1))).value(0);
    const QString token = signedIn["result"]["authToken"].toString();
    QVERIFY(token.size() > 8);
    QCOMPARE(finish(_network.post(pollRequest(server.httpPort(), token), QByteArray())).status, 200);
    QByteArray log;
    QVERIFY(QTest::qWaitFor([&] {
        log += server.readLog();
        return log.contains("token=" + token.left(4).toLatin1() + "... 200");
    }, 3000));
    QVERIFY(!log.contains(token.toLatin1()));
}

QTEST_MAIN(TestServerHostile)
#include "tst_server_hostile.moc"
