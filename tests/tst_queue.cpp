/*
 * Drives TweenQueue with the clock in manual mode, so a pushed callback runs when a test advances
 * the time and not before. Pauses are given in seconds and the clock moves in milliseconds. Each
 * queue test builds its own TweenQueue, while the clock, the logger and the notifications are
 * singletons shared by the whole run.
 */
#include "logs/SLogs.h"
#include "notifications/SNotifications.h"
#include "platform/Clock.h"
#include "queue/TweenQueue.h"

#include <QtTest>

class TestQueue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Clock::get()->useManual(); }

    void runsInOrderNeverInsidePush()
    {
        TweenQueue queue;
        QStringList order;
        for (const QString& name : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})
            queue.push(0, [&order, name](const QVariantList&) { order << name; });
        QVERIFY(order.isEmpty());
        Clock::get()->advance(0);
        QCOMPARE(order, (QStringList{"a", "b", "c"}));
    }

    void aPauseHoldsBackWhatFollows()
    {
        TweenQueue queue;
        QStringList order;
        queue.push(1.5, [&](const QVariantList&) { order << "slow"; });
        queue.push(0, [&](const QVariantList&) { order << "next"; });
        queue.push(0, [&](const QVariantList&) { order << "last"; });
        Clock::get()->advance(1499);
        QVERIFY(order.isEmpty());
        // 1.5 s is 1500 ms, so 1499 + 1 reaches the end exactly. The two entries behind have no
        // pause of their own and run in the same step.
        Clock::get()->advance(1);
        QCOMPARE(order, (QStringList{"slow", "next", "last"}));
    }

    void pauseCountsFromEachPush()
    {
        TweenQueue queue;
        QStringList order;
        queue.push(1.0, [&](const QVariantList&) { order << "slow"; });
        Clock::get()->advance(600);
        // Pushed at 600 ms with no pause, this entry has not run at 1000 ms when "slow" does. By
        // 1600 ms it has, which is 600 plus the one second ahead of it.
        queue.push(0, [&](const QVariantList&) { order << "late"; });
        Clock::get()->advance(400);
        QCOMPARE(order, QStringList{"slow"});
        Clock::get()->advance(600);
        QCOMPARE(order, (QStringList{"slow", "late"}));
    }

    void aThrowingCallDoesNotStopTheQueue()
    {
        TweenQueue queue;
        bool ran = false;
        QSignalSpy logged(SLogs::getInstance(), &SLogs::logged);
        queue.push(0, [](const QVariantList&) { throw std::runtime_error("boom"); });
        queue.push(0, [&](const QVariantList&) { ran = true; });
        Clock::get()->advance(0);
        QVERIFY(ran);
        QVERIFY(!logged.isEmpty());
    }

    void paramsAreBounded()
    {
        TweenQueue queue;
        QVariantList received;
        const QVariantList eight{1, 2, 3, 4, 5, 6, 7, 8};
        queue.push(0, [&](const QVariantList& params) { received = params; }, eight);
        Clock::get()->advance(0);
        QCOMPARE(received, eight);
        // Eight parameters are the limit. A ninth, or a negative pause, throws from push itself
        // and leaves nothing queued.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, queue.push(0, {}, eight + QVariantList{9}));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, queue.push(-1));
        QCOMPARE(queue.size(), 0);
    }

    void notificationShownOnce()
    {
        SNotifications* notifications = SNotifications::getInstance();
        QVERIFY(notifications->show(7));
        QVERIFY(!notifications->show(7));
        QVERIFY(notifications->show(8));
    }
};

QTEST_GUILESS_MAIN(TestQueue)
#include "tst_queue.moc"
