/*
 * Runs the logging and notification singletons against a fake server in the same process and
 * checks which "log" and "notificationReceived" messages reach it. One connection is opened at the
 * start and shared, and the singletons and the server's list of messages live on from test to
 * test. Tests therefore set the level they depend on, or count from a size taken beforehand. Qt
 * Test runs the slots in the order they are declared, and the acknowledgement tests need that: the
 * first expects 7 and 9 to be the whole list, the second expects its own login to be the second
 * one.
 */
#include "FakeServer.h"
#include "logs/SLogs.h"
#include "notifications/SNotifications.h"
#include "sockets/SSocketHTTP.h"

#include <QtTest>

// Logging to the server and the acknowledgement of notifications, as seen on the wire.
class TestLogs : public QObject
{
    Q_OBJECT

private:
    FakeServer _server;

    // The first parameter of each "log" message since the server started, oldest first. The list
    // keeps growing, so a caller notes its size and looks at what follows.
    QList<int> levelsSent()
    {
        QList<int> levels;
        for (const QJsonObject& line : _server.receivedMessages(QStringLiteral("log")))
            levels << line.value("params").toArray().at(0).toInt();
        return levels;
    }

    // Repeated ids are kept, so that a notification acknowledged twice shows up as two entries.
    QList<int> acknowledged()
    {
        QList<int> ids;
        for (const QJsonObject& message : _server.receivedMessages(QStringLiteral("notificationReceived")))
            ids << message.value("params").toArray().at(0).toInt();
        return ids;
    }

private slots:
    void initTestCase()
    {
        // Creates the logger before connecting, so that it exists by the time the server can push
        // a level.
        SLogs::getInstance();
        SSocketHTTP::getInstance()->connectAndAuth(QString(), QStringLiteral("127.0.0.1"), _server.tcpPort());
        QVERIFY(_server.waitForMethod(QStringLiteral("auth")));
    }

    void levelsFilterLines_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("sent");
        QTest::newRow("info") << 3 << QList<int>{1, 2, 3};
        QTest::newRow("debug") << 4 << QList<int>{1, 2, 3, 4};
        QTest::newRow("error") << 1 << QList<int>{1};
        QTest::newRow("disabled") << 0 << QList<int>{};
        // A level above the highest is kept as it is, since the test waits for level() to return
        // 9, and it lets the same four lines through as 4.
        QTest::newRow("above debug") << 9 << QList<int>{1, 2, 3, 4};
    }

    void levelsFilterLines()
    {
        QFETCH(int, level);
        QFETCH(QList<int>, sent);
        _server.push(QStringLiteral("setLogLevel"), QJsonArray{level});
        // The push crosses a socket, so lines logged before the new level is in force would still
        // be filtered by the old one.
        QVERIFY(QTest::qWaitFor([&] { return SLogs::getInstance()->level() == level; }, 3000));
        const qsizetype before = levelsSent().size();
        for (LogLevel line : {LogLevel::ERROR, LogLevel::WARN, LogLevel::INFO, LogLevel::DEBUG})
            SLogs::getInstance()->log(QStringLiteral("line"), line);
        SLogs::getInstance()->log(QStringLiteral("end"), LogLevel::ERROR);
        if (level > 0)
            QVERIFY(QTest::qWaitFor([&] { return levelsSent().size() == before + sent.size() + 1; }, 3000));
        else
            QTest::qWait(50);
        QCOMPARE(levelsSent().mid(before, sent.size()), sent);
    }

    // The level as the server may spell it: a whole number as text or as a real sets it; anything
    // else leaves the level as it was and is reported.
    void levelIsReadFromTextAndReals_data()
    {
        // Raw JSON, pasted unparsed into the message below, so that a row controls the exact
        // spelling. A level of -1 marks a value that must be refused.
        QTest::addColumn<QByteArray>("param");
        QTest::addColumn<int>("level");
        QTest::newRow("text") << QByteArray(R"("4")") << 4;
        QTest::newRow("real") << QByteArray("4.0") << 4;
        QTest::newRow("text of a real") << QByteArray(R"(" 2.0 ")") << 2;
        QTest::newRow("word") << QByteArray(R"("debug")") << -1;
        QTest::newRow("fraction") << QByteArray("2.5") << -1;
        QTest::newRow("null") << QByteArray("null") << -1;
        QTest::newRow("list") << QByteArray("[4]") << -1;
        // A whole number, but far beyond the range of int, so it is refused like a fraction.
        QTest::newRow("huge") << QByteArray("1e20") << -1;
    }

    void levelIsReadFromTextAndReals()
    {
        QFETCH(QByteArray, param);
        QFETCH(int, level);
        SLogs* logs = SLogs::getInstance();
        // Starts from 3, which none of the accepted rows asks for, so both a change and its
        // absence can be seen.
        logs->setLevel(int(LogLevel::INFO));
        // Has to listen before the message is sent, or the report of a refusal could be missed.
        QSignalSpy logged(logs, &SLogs::logged);
        _server.send(R"({"method":"setLogLevel","params":[)" + param + "]}");
        if (level >= 0) {
            QTRY_COMPARE(logs->level(), level);
            return;
        }
        QVERIFY(logged.wait(3000));
        QCOMPARE(logged.first().at(0).toInt(), int(LogLevel::WARN));
        QVERIFY(logged.first().at(1).toString().startsWith(QStringLiteral("SLogs.setLogLevel, not a level: ")));
        QCOMPARE(logs->level(), int(LogLevel::INFO));
    }

    // What reaches the console: errors, warnings and information by default, debug lines only when
    // asked for.
    void consoleCopyFollowsTheLoggingRules_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QStringList>("printed");
        // The first word is Qt's message type and the rest is the printed text: an ERROR line
        // comes out as a Qt warning, while WARN and INFO both come out as Qt info.
        QTest::newRow("default") << QString() << QStringList{"warning [ERROR] e", "info [ 2 ] w", "info [ 3 ] i"};
        QTest::newRow("debug on") << QStringLiteral("tidewarden.log.debug=true")
                                  << QStringList{"warning [ERROR] e", "info [ 2 ] w", "info [ 3 ] i", "debug [ 4 ] d"};
        QTest::newRow("all off") << QStringLiteral("tidewarden.log=false") << QStringList{};
    }

    void consoleCopyFollowsTheLoggingRules()
    {
        QFETCH(QString, rules);
        QFETCH(QStringList, printed);
        QLoggingCategory::setFilterRules(rules);
        // Static because a lambda with captures can't become a plain message handler. It outlives
        // the row, hence the clear().
        static QStringList console;
        console.clear();
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (QLatin1String(context.category) != QLatin1String("tidewarden.log"))
                return;
            // Indexed by QtMsgType, where QtInfoMsg has the value 4 and so comes last.
            const char* names[] = {"debug", "warning", "critical", "fatal", "info"};
            console << QString::fromLatin1(names[type]) + QLatin1Char(' ') + text;
        });
        SLogs::getInstance()->log(QStringLiteral("e"), LogLevel::ERROR);
        SLogs::getInstance()->log(QStringLiteral("w"), LogLevel::WARN);
        SLogs::getInstance()->log(QStringLiteral("i"), LogLevel::INFO);
        SLogs::getInstance()->log(QStringLiteral("d"), LogLevel::DEBUG);
        // Put back before the comparison, because a failing QCOMPARE returns at once and would
        // leave the handler and the rules in place for later tests.
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(console, printed);
    }

    void lineCarriesTheUtcDateText()
    {
        _server.push(QStringLiteral("setLogLevel"), QJsonArray{3});
        QVERIFY(QTest::qWaitFor([&] { return SLogs::getInstance()->level() == 3; }, 3000));
        SLogs::getInstance()->log(QStringLiteral("hello"), LogLevel::INFO);
        QVERIFY(QTest::qWaitFor([&] { return !_server.receivedMessages(QStringLiteral("log")).isEmpty()
                                            && _server.receivedMessages(QStringLiteral("log")).last().value("params").toArray().at(2) == QStringLiteral("hello"); }, 3000));
        const QJsonArray params = _server.receivedMessages(QStringLiteral("log")).last().value("params").toArray();
        // Just the ending is matched: a space, then two-digit hours and minutes, as in " 09:05".
        QVERIFY(QRegularExpression(QStringLiteral(" \\d\\d:\\d\\d$")).match(params.at(1).toString()).hasMatch());
    }

    void acknowledgementGoesOutOnce()
    {
        SNotifications* notifications = SNotifications::getInstance();
        notifications->confirm(7);
        notifications->confirm(7);
        // Confirming does not count as showing: the first show(7) still returns true, the second
        // false.
        QVERIFY(notifications->show(7));
        QVERIFY(!notifications->show(7));
        // When the first call returns true, the second one runs and must return false. Id 9 is
        // never confirmed here, yet it is expected on the wire, so showing it acknowledges it too.
        QVERIFY(!notifications->show(9) || !notifications->show(9));
        QVERIFY(QTest::qWaitFor([&] { return acknowledged().size() == 2; }, 3000));
        // Leaves time for a surplus acknowledgement to arrive before the exact comparison.
        QTest::qWait(50);
        QCOMPARE(acknowledged(), (QList<int>{7, 9}));
    }

    void acknowledgementWhileDisconnectedIsSentLater()
    {
        SSocketHTTP::getInstance()->close();
        // Confirmed with the socket closed, so nothing can go out now, and the id must still be
        // absent when the second login arrives.
        SNotifications::getInstance()->confirm(21);
        SSocketHTTP::getInstance()->connectAndAuth();
        QVERIFY(QTest::qWaitFor([&] { return _server.receivedMessages(QStringLiteral("auth")).size() == 2; }, 3000));
        QVERIFY(!acknowledged().contains(21));
        QVERIFY(SNotifications::getInstance()->show(21));
        SNotifications::getInstance()->confirm(21);
        QVERIFY(QTest::qWaitFor([&] { return acknowledged().contains(21); }, 3000));
        // The acknowledgement has reached the server by now, so one more confirmation must add
        // nothing.
        SNotifications::getInstance()->confirm(21);
        QTest::qWait(50);
        QCOMPARE(acknowledged().count(21), 1);
    }
};

QTEST_GUILESS_MAIN(TestLogs)
#include "tst_logs.moc"
