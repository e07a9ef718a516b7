/*
 * Puts an EpollEventDispatcher under Qt's own timers, posted events, sockets and socket notifiers,
 * and checks that they behave as Qt code expects. main() installs it before the application object
 * exists, so the waits in the tests, whether by QTRY_COMPARE, a nested QEventLoop or
 * processEvents, run through it on the main thread. initTestCase confirms this first; if it fails,
 * Qt Test runs none of the other tests.
 */
#include "EpollEventDispatcher.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <memory>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

// The local server's event loop, run here as the main thread's loop of the test itself.
class TestEpollEventDispatcher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void timersFireInTheOrderTheyAreDue();
    void aRepeatingTimerGoesOnUntilStoppedInItsHandler();
    void anEventPostedFromAnotherThreadWakesTheWaitingLoop();
    void manySocketsExchangeAndClose();
    void aNotifierDeletedByAnEarlierOneOfTheSameTurnIsNotActivated();
};

void TestEpollEventDispatcher::initTestCase()
{
    QVERIFY(qobject_cast<EpollEventDispatcher*>(QCoreApplication::eventDispatcher()));
}

void TestEpollEventDispatcher::timersFireInTheOrderTheyAreDue()
{
    QList<int> fired;
    // The timers are started out of order, so firing them in the order of starting would give 60,
    // 20, 40, 0 and fail.
    for (const int ms : {60, 20, 40, 0})
        QTimer::singleShot(ms, Qt::PreciseTimer, this, [&fired, ms] { fired.append(ms); });
    QTimer later;
    later.start(500);
    QVERIFY(later.remainingTime() > 300 && later.remainingTime() <= 500);
    QTRY_COMPARE(fired.size(), 4);
    QCOMPARE(fired, QList<int>({0, 20, 40, 60}));
}

void TestEpollEventDispatcher::aRepeatingTimerGoesOnUntilStoppedInItsHandler()
{
    QTimer timer;
    int ticks = 0;
    connect(&timer, &QTimer::timeout, this, [&] {
        if (++ticks == 5)
            timer.stop();
    });
    QElapsedTimer elapsed;
    elapsed.start();
    timer.start(10);
    QTRY_COMPARE(ticks, 5);
    // Five ticks of 10 ms take about 50 ms, and 45 leaves a little slack. The 60 ms wait that
    // follows has room for several more ticks, were the timer still running.
    QVERIFY2(elapsed.elapsed() >= 45, qPrintable(QString::number(elapsed.elapsed())));
    QTest::qWait(60);
    QCOMPARE(ticks, 5);
    QVERIFY(!timer.isActive());
}

// Nothing is due and no socket is ready: only the wake-up of a posted event ends the wait.
void TestEpollEventDispatcher::anEventPostedFromAnotherThreadWakesTheWaitingLoop()
{
    QEventLoop loop;
    // The deletion is already posted when the loop starts, so the loop has to carry it out as well
    // as wake for the later call. The QPointer turns null once the object is gone.
    auto* doomed = new QObject;
    QPointer<QObject> watched(doomed);
    doomed->deleteLater();
    std::thread poster([&loop] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // Only so that a loop that misses the wake-up fails instead of waiting for ever.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    QElapsedTimer elapsed;
    elapsed.start();
    loop.exec();
    // The thread uses loop by reference, so it must end before loop goes out of scope. Destroying
    // a std::thread that was not joined would also terminate the program.
    poster.join();
    QVERIFY2(elapsed.elapsed() < 5000, qPrintable(QString::number(elapsed.elapsed())));
    QVERIFY(watched.isNull());
}

// Each client writes a line, the server side answers it in upper case, the client closes: every
// accepted socket sees its line, its answer written and its peer gone, with descriptors reused.
void TestEpollEventDispatcher::manySocketsExchangeAndClose()
{
    constexpr int CLIENTS = 300;
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    int closedOnServer = 0;
    connect(&server, &QTcpServer::newConnection, this, [&] {
        while (QTcpSocket* accepted = server.nextPendingConnection()) {
            connect(accepted, &QTcpSocket::readyRead, accepted, [accepted] {
                // A line may arrive in pieces: until its end is there, canReadLine is false and
                // the bytes stay buffered for the next readyRead.
                if (accepted->canReadLine())
                    accepted->write(accepted->readLine().toUpper());
            });
            connect(accepted, &QTcpSocket::disconnected, accepted, [accepted, &closedOnServer] {
                ++closedOnServer;
                accepted->deleteLater();
            });
        }
    });
    for (int round = 0; round < 2; ++round) {
        std::vector<std::unique_ptr<QTcpSocket>> clients;
        int answered = 0;
        for (int index = 0; index < CLIENTS; ++index) {
            auto client = std::make_unique<QTcpSocket>();
            QTcpSocket* socket = client.get();
            // Each client of a round has a line of its own, so an answer that reached the wrong
            // socket is not counted: client 7 sends "guest 7" and accepts just "GUEST 7".
            const QByteArray line = "guest " + QByteArray::number(index) + '\n';
            connect(socket, &QTcpSocket::connected, socket, [socket, line] { socket->write(line); });
            connect(socket, &QTcpSocket::readyRead, socket, [socket, line, &answered] {
                if (socket->canReadLine() && socket->readLine() == line.toUpper()) {
                    ++answered;
                    socket->disconnectFromHost();
                }
            });
            socket->connectToHost(QHostAddress::LocalHost, server.serverPort());
            clients.push_back(std::move(client));
        }
        QTRY_COMPARE_WITH_TIMEOUT(answered, CLIENTS, 20000);
        // The count runs on over both rounds: 300 after the first, 600 after the second.
        QTRY_COMPARE_WITH_TIMEOUT(closedOnServer, CLIENTS * (round + 1), 20000);
    }
}

void TestEpollEventDispatcher::aNotifierDeletedByAnEarlierOneOfTheSameTurnIsNotActivated()
{
    int pairs[2][2];
    for (auto& pair : pairs)
        QCOMPARE(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    std::unique_ptr<QSocketNotifier> notifiers[2];
    int activations = 0;
    for (int index = 0; index < 2; ++index) {
        notifiers[index] = std::make_unique<QSocketNotifier>(pairs[index][0], QSocketNotifier::Read);
        connect(notifiers[index].get(), &QSocketNotifier::activated, this, [&, index] {
            ++activations;
            notifiers[1 - index].reset();
        });
    }
    for (auto& pair : pairs)
        QCOMPARE(write(pair[1], "x", 1), 1);
    // Both are ready in the same wait; whichever comes first deletes the other.
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCOMPARE(activations, 1);
    // The byte sent to the surviving notifier's socket was not read, so the socket is still ready
    // and the notifier is activated again. Its handler then resets a pointer that is already
    // empty, which does nothing.
    QCoreApplication::processEvents();
    QCOMPARE(activations, 2);
    // The notifiers go before the descriptors they watch are closed.
    for (auto& notifier : notifiers)
        notifier.reset();
    for (auto& pair : pairs) {
        close(pair[0]);
        close(pair[1]);
    }
}

int main(int argc, char* argv[])
{
    // This has to come before the QCoreApplication is built, which otherwise creates a dispatcher
    // of its own.
    QCoreApplication::setEventDispatcher(new EpollEventDispatcher);
    QCoreApplication app(argc, argv);
    TestEpollEventDispatcher test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_server_eventdispatcher.moc"
