/*
 * Takes the one shared client socket through log-in, loss and recovery. Before each test init
 * starts a new local server, forgets the token and begins connecting, so most tests start by
 * answering the pending auth request. Two kinds of time are mixed: network traffic needs the real
 * event loop and is awaited with qWaitFor, while the client's own timers move when the manual
 * Clock is advanced. The singletons keep counters and state from one test to the next, so close
 * counts are compared with a value read beforehand, and the order of the slots matters at the end.
 */
#include "FakeServer.h"
#include "components/CC.h"
#include "components/GroupConnection.h"
#include "components/popups/GroupPopUp.h"
#include "components/popups/SPopUps.h"
#include "locals/SLocals.h"
#include "global/SGlobal.h"
#include "logs/SLogs.h"
#include "popupsSmall/GroupPopUpSmall.h"
#include "popupsSmall/SPopUpsSmall.h"
#include "platform/Clock.h"
#include "sockets/Call.h"
#include "sockets/SSocketHTTP.h"
#include "TidewardenProfile.h"
#include "tidewarden.h"

#include <QTcpServer>
#include <QtTest>

// The socket's authentication, watchdog, reconnection schedule and close diagnostics, against a
// real peer, with the client's clock stepped by hand.
class TestReconnect : public QObject
{
    Q_OBJECT

private:
    // Replaced by init before each test, so the lists of received messages start empty and auth
    // requests are counted from 1.
    FakeServer* _server = nullptr;

    SSocketHTTP* socket() { return SSocketHTTP::getInstance(); }

    // The id of the newest request of this method, which an answer has to carry. last() needs a
    // non-empty list, so wait for the request first.
    int lastId(const QString& method) { return _server->receivedMessages(method).last().value("id").toInt(); }

    // Waits up to 3 s of real time for a total of count requests, not for count new ones: the
    // second log-in of a test is count 2.
    bool waitForAuthCount(int count)
    {
        return QTest::qWaitFor([&] { return _server->receivedMessages(QStringLiteral("auth")).size() >= count; }, 3000);
    }

    // Answers the auth-th authentication request of this test.
    void authenticate(const QString& token = QStringLiteral("tok"), int auth = 1)
    {
        // Without this wait lastId could meet an empty list or pick the id of an earlier request.
        // A failing QVERIFY leaves this helper, not the test that called it.
        QVERIFY(waitForAuthCount(auth));
        _server->answer(lastId(QStringLiteral("auth")), QJsonObject{{"userId", 7654321}, {"authToken", token}});
        QVERIFY(QTest::qWaitFor([&] { return socket()->connectedAndAuth(); }, 3000));
    }

    QStringList loggedTexts()
    {
        QStringList texts;
        // The text of a log message is the third entry of its params.
        for (const QJsonObject& line : _server->receivedMessages(QStringLiteral("log")))
            texts << line.value("params").toArray().at(2).toString();
        return texts;
    }

private slots:
    void initTestCase()
    {
        Clock::get()->useManual();
        SGlobal::getInstance()->setClientTag(QStringLiteral("AND"));
        SGlobal::getInstance()->setClientVersion(QStringLiteral("0.0.11"));
        SGlobal::getInstance()->setServerVersion(QStringLiteral("2016.02.16"));
        // Called for its effect: the logger exists before init opens the first connection.
        SLogs::getInstance();
    }

    void init()
    {
        // The server comes first because its address and port feed the settings and the
        // connection. The token is cleared before connecting, so a token from the previous test
        // does not shorten the new auth request.
        delete _server;
        _server = new FakeServer(this);
        ProfileSettings settings = ProfileSettings::defaults();
        settings.httpURL = _server->httpBase() + QStringLiteral("/tw/vorn");
        TidewardenProfile::getInstance()->configure(settings);
        socket()->resetToken();
        socket()->connectAndAuth(QString(), QStringLiteral("127.0.0.1"), _server->tcpPort());
    }

    void tokenFormAfterAServerClose()
    {
        authenticate(QStringLiteral("tok-a"));
        const int closes = socket()->closeCount();
        _server->disconnectClient();
        QVERIFY(QTest::qWaitFor([&] { return socket()->closeCount() == closes + 1; }, 3000));
        QVERIFY(!socket()->connectedAndAuth());
        QCOMPARE(SLogs::getInstance()->closeLog().value(QStringLiteral("closes")).toInt(), closes + 1);
        socket()->reconnect();
        QVERIFY(waitForAuthCount(2));
        // With a token held, the request carries the token alone. Without one it has four
        // parameters, as incorrectTokenReconnectsWithTheFullList checks.
        QCOMPARE(_server->receivedMessages(QStringLiteral("auth")).last().value("params").toArray(), QJsonArray{"tok-a"});
    }

    void quietSocketIsClosedByTheWatchdog()
    {
        authenticate();
        // One millisecond before the limit a ping arrives and restarts the period. The second step
        // of the same length brings the total to almost two periods with the socket still open,
        // and one more millisecond closes it.
        Clock::get()->advance(SSocketHTTP::WATCHDOG_MS - 1);
        _server->push(QStringLiteral("ping"), QJsonArray{});
        QVERIFY(QTest::qWaitFor([&] { return socket()->isWatchdogRunning(); }, 3000));
        // Real time for the ping to be read. If the clock moved first, the old period would run
        // out instead of a new one.
        QTest::qWait(50);
        Clock::get()->advance(SSocketHTTP::WATCHDOG_MS - 1);
        QVERIFY(socket()->connected());
        const int closes = socket()->closeCount();
        Clock::get()->advance(1);
        QVERIFY(!socket()->connected());
        QVERIFY(QTest::qWaitFor([&] { return loggedTexts().contains(QStringLiteral("SSocketHTTP.close, error:ping")); }, 3000));
        // This close comes from the client, so the counter stays where it was. A close by the
        // server raises it by one.
        QCOMPARE(socket()->closeCount(), closes);
    }

    void socketThatNeverSpeaksIsNeverTimedOut()
    {
        // Accepts the connection but sends no data. The watchdog is not started by connecting, so
        // even ten periods pass without a close.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        socket()->connectAndAuth(QString(), QStringLiteral("127.0.0.1"), silent.serverPort());
        QVERIFY(QTest::qWaitFor([&] { return silent.hasPendingConnections(); }, 3000));
        QTest::qWait(50);
        Clock::get()->advance(10 * SSocketHTTP::WATCHDOG_MS);
        QVERIFY(socket()->connected());
        QVERIFY(!socket()->isWatchdogRunning());
    }

    void scheduleIsSocketSocketHttp()
    {
        authenticate();
        // With the listener gone no socket attempt can log in, so nothing restarts the schedule
        // between the four tries.
        _server->stopListening();
        _server->disconnectClient();
        QVERIFY(QTest::qWaitFor([&] { return !socket()->connected(); }, 3000));
        QList<bool> transports;
        for (int attempt = 0; attempt < 4; ++attempt) {
            socket()->reconnect();
            transports << socket()->isHTTP();
            // Lets the events of one attempt be handled before the next begins.
            QTest::qWait(50);
        }
        QCOMPARE(transports, (QList<bool>{false, false, true, false}));
    }

    void socketDataRestartsTheSchedule()
    {
        authenticate();
        _server->disconnectClient();
        QVERIFY(QTest::qWaitFor([&] { return !socket()->connected(); }, 3000));
        socket()->reconnect();
        QCOMPARE(socket()->attemptCounter(), 1);
        authenticate(QStringLiteral("tok"), 2);
        // The successful log-in puts the counter back to 0. The two reconnections below are then
        // the first and second of a new schedule, both by socket. Without the reset the last one
        // would be the third and go over HTTP.
        QCOMPARE(socket()->attemptCounter(), 0);
        _server->stopListening();
        _server->disconnectClient();
        QVERIFY(QTest::qWaitFor([&] { return !socket()->connected(); }, 3000));
        socket()->reconnect();
        QVERIFY(!socket()->isHTTP());
        QTest::qWait(50);
        socket()->reconnect();
        QVERIFY(!socket()->isHTTP());
    }

    void authErrorsForgetTheToken_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("tokenKept");
        // 300 and 302 clear the token. 500 stands for the other codes and keeps it.
        QTest::newRow("302") << 302 << false;
        QTest::newRow("300") << 300 << false;
        QTest::newRow("other") << 500 << true;
    }

    void authErrorsForgetTheToken()
    {
        QFETCH(int, code);
        QFETCH(bool, tokenKept);
        authenticate(QStringLiteral("keep-me"));
        socket()->auth();
        QVERIFY(waitForAuthCount(2));
        // The spy starts once the second auth request has reached the server, so it sees the time
        // of the refusal. The socket ends up not authenticated, yet the refusal itself must not
        // send the change signal.
        QSignalSpy changed(socket(), &SSocketHTTP::connectedAndAuthChanged);
        _server->answerError(lastId(QStringLiteral("auth")), code, QStringLiteral("refused"));
        QVERIFY(QTest::qWaitFor([&] { return SLogs::getInstance()->authLog().contains(QStringLiteral("time")); }, 3000));
        QTest::qWait(50);
        QCOMPARE(socket()->token().isEmpty(), !tokenKept);
        QVERIFY(!socket()->connectedAndAuth());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(SLogs::getInstance()->authLog().value(QStringLiteral("error")).toInt(), code);
    }

    void incorrectTokenReconnectsWithTheFullList()
    {
        authenticate(QStringLiteral("stale"));
        // Sent without an id, so it answers no particular request. The client has to recognise it
        // by its content.
        _server->sendJson(QJsonObject{{"error", QJsonObject{{"code", 1}, {"message", "IncorrectAuthToken"}}}});
        QVERIFY(QTest::qWaitFor([&] { return socket()->token().isEmpty(); }, 3000));
        // The empty token shows that the error has been handled. Advancing the clock before that
        // would use up the delay before it had begun.
        Clock::get()->advance(SSocketHTTP::INCORRECT_TOKEN_RECONNECT_MS);
        QVERIFY(waitForAuthCount(2));
        QCOMPARE(_server->receivedMessages(QStringLiteral("auth")).last().value("params").toArray().size(), 4);
    }

    void reportAfterAReconnection()
    {
        authenticate();
        _server->disconnectClient();
        QVERIFY(QTest::qWaitFor([&] { return !socket()->connected(); }, 3000));
        socket()->reconnect();
        authenticate(QStringLiteral("tok"), 2);
        QVERIFY(QTest::qWaitFor([&] {
            for (const QString& text : loggedTexts()) {
                if (text.startsWith(QStringLiteral("_logBegin_")) && text.endsWith(QStringLiteral("_logEnd_")))
                    return true;
            }
            return false;
        }, 3000));
        const QString report = loggedTexts().last();
        // The markers "_logBegin_" and "_logEnd_" are 10 and 8 characters long, and what is left
        // between them is JSON. A changed marker needs changed numbers here. The report is also
        // taken to be the last text logged.
        const QJsonObject records = QJsonDocument::fromJson(report.mid(10).chopped(8).toUtf8()).object();
        QVERIFY(records.value("closeLog").toObject().contains("closes"));
        QCOMPARE(records.value("authLog").toObject().value("userId").toDouble(), 7654321.0);
    }

    void overlayLocksAfterATap()
    {
        GroupConnection overlay;
        authenticate();
        overlay.tap();
        QVERIFY(!overlay.enabled());
        QVERIFY(waitForAuthCount(2));
        overlay.tap();
        QCOMPARE(_server->receivedMessages(QStringLiteral("auth")).size(), 2);
        // A refusal counts as an answer, so it unlocks the overlay without waiting for the timer.
        _server->answerError(lastId(QStringLiteral("auth")), 500, QStringLiteral("no"));
        QVERIFY(QTest::qWaitFor([&] { return overlay.enabled(); }, 3000));

        _server->stopListening();
        _server->disconnectClient();
        QVERIFY(QTest::qWaitFor([&] { return !socket()->connected(); }, 3000));
        // Accepts connections but never replies, which leaves the unlock timer as the way out. The
        // lock holds up to UNLOCK_MS - 1 and ends on the next millisecond.
        QTcpServer hanging;
        QVERIFY(hanging.listen(QHostAddress::LocalHost));
        socket()->connectAndAuth(QString(), QStringLiteral("127.0.0.1"), hanging.serverPort());
        overlay.tap();
        QVERIFY(!overlay.enabled());
        Clock::get()->advance(GroupConnection::UNLOCK_MS - 1);
        QVERIFY(!overlay.enabled());
        Clock::get()->advance(1);
        QVERIFY(overlay.enabled());
    }

    void overlayDotsCycle()
    {
        GroupConnection overlay;
        QStringList dots;
        for (int tick = 0; tick < 5; ++tick) {
            Clock::get()->advance(GroupConnection::DOTS_MS);
            dots << overlay.labelDots();
        }
        QCOMPARE(dots, (QStringList{"", ".", "..", "...", ""}));
        // After the fifth tick the next label would be ".". shown() restarts the cycle, so the
        // tick after it gives the empty label again.
        overlay.shown();
        Clock::get()->advance(GroupConnection::DOTS_MS);
        QCOMPARE(overlay.labelDots(), QString());
    }

    void overdueRequestsLeaveTheRegistry()
    {
        const qint64 start = Clock::get()->nowMs();
        const auto overdue = Call::create(QStringLiteral("fire"), QJsonArray{1}, {});
        Clock::get()->setNow(start + Call::MAX_OPEN_AGE_MS + 1);
        const auto fresh = Call::create(QStringLiteral("fire"), QJsonArray{2}, {});
        // Back at the start time neither request is too old, so a failed lookup means that the
        // overdue entry was really removed while the clock stood ahead. It also leaves the clock
        // as it was for later tests.
        Clock::get()->setNow(start);
        QVERIFY(!Call::getByName(QString::number(overdue->id)));
        QVERIFY(Call::getByName(QString::number(fresh->id)));
        // Taken out by hand so that it does not stay registered for the tests that follow.
        Call::removeByName(QString::number(fresh->id));
    }

    void connectingEmptiesTheModalQueue()
    {
        auto* popUp = new QObject();
        SPopUps::getInstance()->push(popUp);
        QPointer<QObject> watched = popUp;
        socket()->connectAndAuth();
        QCOMPARE(SPopUps::getInstance()->length(), 0);
        // The queue is empty at once, but the object may be destroyed later, from the event loop.
        // The QPointer turns null when that has happened.
        QTest::qWait(10);
        QVERIFY(watched.isNull());
    }

    // The wrong-protocol state lasts for the run, so this comes last.
    void wrongProtocolDialogSurvivesCloses()
    {
        // Registered before the refusal arrives, since code 305 makes the client queue a dialog of
        // this class, as the cast below checks.
        CC::GroupPopUp.setClass<GroupPopUp>();
        socket()->auth();
        QVERIFY(waitForAuthCount(1));
        _server->answerError(lastId(QStringLiteral("auth")), 305, QStringLiteral("protocol"));
        QVERIFY(QTest::qWaitFor([&] { return SPopUps::getInstance()->length() == 1; }, 3000));
        auto* dialog = qobject_cast<GroupPopUp*>(SPopUps::getInstance()->queued().first());
        QVERIFY(dialog);
        QCOMPARE(dialog->text(), SLocals::getInstance()->text(QStringLiteral("popUpWrongClientProtocolAndroidText")));
        QVERIFY(socket()->token().isEmpty());
        const int closes = socket()->closeCount();
        _server->disconnectClient();
        QVERIFY(QTest::qWaitFor([&] { return !socket()->connected(); }, 3000));
        QTest::qWait(30);
        // After code 305 a close by the server is neither counted nor allowed to empty the queue,
        // so the dialog stays.
        QCOMPARE(socket()->closeCount(), closes);
        QCOMPARE(SPopUps::getInstance()->length(), 1);
    }

    // Only the close event is held back after the wrong-protocol answer: a close of the client's
    // own still empties the pop-up and toast queues.
    void ownCloseEmptiesTheQueuesAfterTheWrongProtocol()
    {
        CC::GroupPopUpSmall.setClass<GroupPopUpSmall>();
        SPopUps::getInstance()->push(new QObject());
        SPopUpsSmall::getInstance()->small(QVariant(), QStringLiteral("toast"));
        const int closes = socket()->closeCount();
        // Both queues are checked right after the call, so close() has to empty them before it
        // returns. Like the watchdog's close, it leaves the counter alone.
        socket()->close();
        QCOMPARE(SPopUps::getInstance()->length(), 0);
        QCOMPARE(SPopUpsSmall::getInstance()->length(), 0);
        QCOMPARE(socket()->closeCount(), closes);
    }
};

QTEST_GUILESS_MAIN(TestReconnect)
#include "tst_reconnect.moc"
