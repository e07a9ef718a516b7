#include "platform/Clock.h"
#include "platform/RepeatTimer.h"
#include "tournament/STournament.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QtTest>

// Timers on the real clock: a timer that fires before its time leaves a state that the clock
// decides (a tournament's status, the moment a shot goes out) wrong, so none may fire early.
class TestTimers : public QObject
{
    Q_OBJECT

private slots:
    void noTimerFiresBeforeItsTime()
    {
        QElapsedTimer elapsed;
        QList<qint64> firedAfter;
        QList<int> intervals;
        std::vector<std::unique_ptr<Timer>> timers;
        elapsed.start();
        for (int interval = 400; interval <= 1600; interval += 150) {
            auto timer = std::make_unique<Timer>();
            timer->setSingleShot(true);
            connect(timer.get(), &Timer::timeout, this, [&, interval] {
                intervals << interval;
                firedAfter << elapsed.elapsed();
            });
            timer->start(interval);
            timers.push_back(std::move(timer));
        }
        QTRY_COMPARE_WITH_TIMEOUT(int(firedAfter.size()), int(timers.size()), 10000);
        for (int i = 0; i < firedAfter.size(); ++i)
            QVERIFY2(firedAfter.at(i) >= intervals.at(i),
                     qPrintable(QStringLiteral("%1 ms timer fired after %2 ms").arg(intervals.at(i)).arg(firedAfter.at(i))));
    }

    // The begin timer ticks once a second up to the begin time; when it completes the status must
    // have changed, or nothing changes it until the next record.
    void theTournamentBeginsOnTime()
    {
        STournament* tournament = STournament::getInstance();
        tournament->setEndTime(QDateTime::fromMSecsSinceEpoch(Clock::get()->nowMs() + 3600000));
        tournament->setBeginTime(QDateTime::fromMSecsSinceEpoch(Clock::get()->nowMs() + 3 * STournament::TIMER_DELAY_MS));
        QSignalSpy completed(tournament->timerBeginTime(), &RepeatTimer::timerComplete);
        QVERIFY(completed.wait(10000));
        QCOMPARE(tournament->status(), STournament::RUN);
        QVERIFY(Clock::get()->nowMs() >= tournament->beginTime().toMSecsSinceEpoch());
    }
};

QTEST_GUILESS_MAIN(TestTimers)
#include "tst_timers.moc"
