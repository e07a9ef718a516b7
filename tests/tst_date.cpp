/*
 * Checks the texts and conversions of the date service: two-digit fields, dates in UTC, durations
 * split and put into words, and server times moved onto the device's clock. Most tests are tables
 * of input and expected text. The current time comes from a manual clock and the time zone from
 * the TZ variable, so the results do not depend on the machine. Zone and dictionary belong to the
 * whole process, which is why cleanup() puts both back after each test.
 */
#include "locals/SDate.h"
#include "locals/SLocals.h"
#include "platform/Clock.h"

#include <QTest>
#include <QTimeZone>
#include <ctime>

namespace {

SDate* dates()
{
    return SDate::getInstance();
}

// The text needs a Z or an offset at its end. Qt reads an ISO text without one as local time, and
// the result would then follow the zone set by the test.
qint64 utcMs(const QString& isoDateTime)
{
    return QDateTime::fromString(isoDateTime, Qt::ISODate).toMSecsSinceEpoch();
}

// Changing TZ alone is not enough: tzset() makes the C library take the new value over. The change
// holds for the whole process until the next call.
void useDeviceZone(const QByteArray& zone)
{
    qputenv("TZ", zone);
    tzset();
}

// These are qint64 rather than int because a table row must give its values in exactly the type of
// the column, and so that hundreds of days in milliseconds do not overflow.
constexpr qint64 SECOND = 1000;
constexpr qint64 MINUTE = 60 * SECOND;
constexpr qint64 HOUR = 60 * MINUTE;
constexpr qint64 DAY = 24 * HOUR;

} // namespace

class TestDate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Clock::get()->useManual();
    }

    void cleanup()
    {
        // Done here and not at the end of the tests that change them, because a failed check
        // leaves a test function early.
        useDeviceZone("UTC");
        SLocals::getInstance()->setText(QStringLiteral("todayAt"), QStringLiteral("сегодня в"));
    }

    void twoDigitFields_data()
    {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "00";
        QTest::newRow("7") << qint64(7) << "07";
        QTest::newRow("9") << qint64(9) << "09";
        QTest::newRow("10") << qint64(10) << "10";
        QTest::newRow("12") << qint64(12) << "12";
        QTest::newRow("59") << qint64(59) << "59";
        // Two digits are a minimum: a longer number is not cut. The next row shows that a negative
        // one gives 00 instead of a sign.
        QTest::newRow("100") << qint64(100) << "100";
        QTest::newRow("negative") << qint64(-3) << "00";
    }

    void twoDigitFields()
    {
        QFETCH(qint64, n);
        QFETCH(QString, text);
        QCOMPARE(dates()->get2DigitsTimeString(n), text);
    }

    void dateTimeTextsInUtc_data()
    {
        QTest::addColumn<QString>("now");
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QString>("text");
        const auto utc = [](const char* iso) { return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate); };
        QTest::newRow("today") << "2016-03-03T18:00:00Z" << utc("2016-03-03T09:05:00Z") << "сегодня в 09:05";
        // The seconds are dropped, not rounded: 00:00:59 reads 00:00. It is still today at 23:59,
        // because the calendar day counts and not the distance in time.
        QTest::newRow("today at midnight") << "2016-03-03T23:59:00Z" << utc("2016-03-03T00:00:59Z") << "сегодня в 00:00";
        QTest::newRow("another day") << "2016-03-04T10:00:00Z" << utc("2016-01-03T14:30:00Z") << "3 янв 14:30";
        // The day number is 3 in both dates, so comparing days of the month alone would wrongly
        // give the word for today.
        QTest::newRow("same day of another month") << "2016-04-03T10:00:00Z" << utc("2016-03-03T10:00:00Z") << "3 мар 10:00";
        QTest::newRow("another year") << "2016-06-01T10:00:00Z" << utc("2015-12-31T08:00:00Z") << "31 дек 2015";
        // Two minutes apart, yet the years differ, so the year is shown instead of the time.
        QTest::newRow("minutes back, another year") << "2016-01-01T00:01:00Z" << utc("2015-12-31T23:59:00Z") << "31 дек 2015";
        QTest::newRow("a later year") << "2016-06-01T10:00:00Z" << utc("2017-05-09T10:00:00Z") << "9 май 2017";
        // 01:30 at +03:00 on the 4th is 22:30 UTC on the 3rd, the same UTC day as now. Both the
        // choice of wording and the time shown use the converted value.
        QTest::newRow("a zoned date counts in UTC")
            << "2016-03-03T12:00:00Z" << utc("2016-03-04T01:30:00+03:00") << "сегодня в 22:30";
    }

    void dateTimeTextsInUtc()
    {
        QFETCH(QString, now);
        QFETCH(QDateTime, date);
        QFETCH(QString, text);
        Clock::get()->setNow(utcMs(now));
        QCOMPARE(dates()->getDateTimeStringUTC(date), text);
    }

    void dateTimeTextsIgnoreTheDeviceZone()
    {
        // The zone is at +5:30, and fromMSecsSinceEpoch() below yields a local date. Without the
        // conversion to UTC the text would show 02:40 instead of 21:10.
        useDeviceZone("Asia/Kolkata");
        Clock::get()->setNow(utcMs(QStringLiteral("2016-03-03T20:00:00Z")));
        QCOMPARE(dates()->getDateTimeStringUTC(QDateTime::fromMSecsSinceEpoch(utcMs(QStringLiteral("2016-03-03T21:10:00Z")))),
                 QStringLiteral("сегодня в 21:10"));
    }

    void dateTimeTextsTakeTheDictionaryWords()
    {
        SLocals::getInstance()->setText(QStringLiteral("todayAt"), QStringLiteral("today at"));
        Clock::get()->setNow(utcMs(QStringLiteral("2016-03-03T18:00:00Z")));
        QCOMPARE(dates()->getDateTimeStringUTC(QDateTime::fromMSecsSinceEpoch(utcMs(QStringLiteral("2016-03-03T07:45:00Z")))),
                 QStringLiteral("today at 07:45"));
    }

    void splitOfADuration_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QList<qint64>>("parts");
        // 90061001 is 86400000 + 3600000 + 60000 + 1000 + 1, one of each unit.
        QTest::newRow("one of each") << qint64(90061001) << QList<qint64>{1, 1, 1, 1, 1};
        QTest::newRow("zero") << qint64(0) << QList<qint64>{0, 0, 0, 0, 0};
        QTest::newRow("exactly a day") << DAY << QList<qint64>{1, 0, 0, 0, 0};
        QTest::newRow("just under a minute") << qint64(59999) << QList<qint64>{0, 0, 0, 59, 999};
        QTest::newRow("many days") << 400 * DAY + 23 * HOUR << QList<qint64>{400, 23, 0, 0, 0};
        // The days are rounded down, so the other parts stay positive: -1 day plus 23:59:59.999 is
        // -86400000 + 86399999 = -1 ms.
        QTest::newRow("a millisecond before zero") << qint64(-1) << QList<qint64>{-1, 23, 59, 59, 999};
    }

    void splitOfADuration()
    {
        QFETCH(qint64, ms);
        QFETCH(QList<qint64>, parts);
        const TotalTime split = dates()->getTotalTime(ms);
        QCOMPARE((QList<qint64>{split.days, split.hours, split.minutes, split.seconds, split.milliseconds}), parts);
        QCOMPARE(split.time, ms);
        QCOMPARE(split.date.toMSecsSinceEpoch(), ms);
    }

    void durationTexts_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<bool>("hours");
        QTest::addColumn<bool>("minutes");
        QTest::addColumn<bool>("seconds");
        QTest::addColumn<bool>("milliseconds");
        QTest::addColumn<QString>("text");
        // At most the leading unit and the one right below it are written, so the 10 minutes are
        // left out. In the next row the hours are zero, and the minutes do not move up into their
        // place.
        QTest::newRow("days and hours") << 2 * DAY + 5 * HOUR + 10 * MINUTE << true << true << true << false << "2 дня 5 часов";
        QTest::newRow("a day, no hours") << DAY + 30 * MINUTE << true << true << true << false << "1 день";
        QTest::newRow("exactly a day") << DAY << true << true << true << false << "1 день";
        // The words follow the Russian plural rules, where 11 takes the form of many although it
        // ends in 1, while 21 further down takes the form of one.
        QTest::newRow("eleven days") << 11 * DAY + HOUR << true << true << true << false << "11 дней 1 час";
        QTest::newRow("minutes and seconds") << 90 * SECOND << true << true << true << false << "1 минута 30 секунд";
        QTest::newRow("hours") << 21 * HOUR << true << true << true << false << "21 час";
        QTest::newRow("hours and minutes") << 22 * HOUR + 2 * MINUTE + 5 * SECOND << true << true << true << false << "22 часа 2 минуты";
        QTest::newRow("seconds") << 45 * SECOND << true << true << true << false << "45 секунд";
        QTest::newRow("zero") << qint64(0) << true << true << true << false << "";
        QTest::newRow("milliseconds off") << qint64(500) << true << true << true << false << "";
        QTest::newRow("milliseconds on") << qint64(501) << true << true << true << true << "501 миллисекунда";
        // Milliseconds appear just when nothing larger is there: 1500 ms reads as one second even
        // with their switch on.
        QTest::newRow("seconds hide milliseconds") << 1500LL << true << true << true << true << "1 секунда";
        // Switching the hours off makes days the smallest unit, so five hours read as zero days.
        // The rows for minutes and seconds differ: a duration below the unit left gives an empty
        // text.
        QTest::newRow("hours off under a day") << 5 * HOUR << false << true << true << false << "0 дней";
        QTest::newRow("hours off over a day") << 3 * DAY + 4 * HOUR << false << true << true << false << "3 дня";
        QTest::newRow("minutes off under an hour") << 30 * MINUTE << true << false << true << false << "";
        QTest::newRow("minutes off over an hour") << 2 * HOUR + 30 * MINUTE << true << false << true << false << "2 часа";
        QTest::newRow("seconds off under a minute") << 45 * SECOND << true << true << false << false << "";
        QTest::newRow("seconds off over a minute") << 5 * MINUTE + 20 * SECOND << true << true << false << false << "5 минут";
        // A negative duration gives an empty text, although the split of a negative value has
        // parts that are not zero.
        QTest::newRow("run out") << -5 * SECOND << true << true << true << false << "";
    }

    void durationTexts()
    {
        QFETCH(qint64, ms);
        QFETCH(bool, hours);
        QFETCH(bool, minutes);
        QFETCH(bool, seconds);
        QFETCH(bool, milliseconds);
        QFETCH(QString, text);
        QCOMPARE(dates()->getTotalTimeString(ms, hours, minutes, seconds, milliseconds), text);
    }

    void durationTextsFollowTheDefaultSwitches()
    {
        // With no switches given, hours and minutes are written and milliseconds are not, so 999
        // ms yields an empty text.
        QCOMPARE(dates()->getTotalTimeString(HOUR + MINUTE), QStringLiteral("1 час 1 минута"));
        QCOMPARE(dates()->getTotalTimeString(999), QString());
    }

    void serverTimeOntoTheDeviceClock_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("result");
        const qint64 november = utcMs(QStringLiteral("2023-11-14T22:13:20Z"));
        const qint64 july = utcMs(QStringLiteral("2023-07-14T12:00:00Z"));
        // The result is a moment whose UTC reading shows the device's wall clock: 22:13:20 becomes
        // 01:13:20 of the next day at +3.
        QTest::newRow("UTC+3") << QByteArray("Europe/Moscow") << QVariant(november) << "2023-11-15T01:13:20Z";
        QTest::newRow("UTC-5") << QByteArray("America/New_York") << QVariant(november) << "2023-11-14T17:13:20Z";
        // In July New York is at -4, not -5, so 12:00 becomes 08:00. The offset has to be the one
        // valid at the given date.
        QTest::newRow("summer time at that date") << QByteArray("America/New_York") << QVariant(july) << "2023-07-14T08:00:00Z";
        QTest::newRow("UTC") << QByteArray("UTC") << QVariant(november) << "2023-11-14T22:13:20Z";
        // The value comes as a double, the type in which JSON numbers arrive, and must give the
        // same moment as the integer.
        QTest::newRow("half hours") << QByteArray("Asia/Kolkata") << QVariant(double(november)) << "2023-11-15T03:43:20Z";
        QTest::newRow("a number as text") << QByteArray("Europe/Moscow") << QVariant(QString::number(november)) << "2023-11-15T01:13:20Z";
        // This text keeps its digits while the same text with a Z, in the next row, moves three
        // hours ahead.
        QTest::newRow("a date text without zone reads as UTC")
            << QByteArray("Europe/Moscow") << QVariant(QStringLiteral("2023-11-14T22:13:20")) << "2023-11-14T22:13:20Z";
        QTest::newRow("a date text with zone")
            << QByteArray("Europe/Moscow") << QVariant(QStringLiteral("2023-11-14T22:13:20Z")) << "2023-11-15T01:13:20Z";
        QTest::newRow("unreadable") << QByteArray("Europe/Moscow") << QVariant(QStringLiteral("soon")) << "";
        QTest::newRow("absent") << QByteArray("Europe/Moscow") << QVariant() << "";
    }

    void serverTimeOntoTheDeviceClock()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QVariant, value);
        QFETCH(QString, result);
        useDeviceZone(zone);
        const QDateTime moved = dates()->getDateTimezoneOffset(value);
        // An empty result in a row stands for an invalid date, as for an unreadable or absent
        // value. It is checked apart because there is no moment to compare with.
        if (result.isEmpty()) {
            QVERIFY(!moved.isValid());
            return;
        }
        QCOMPARE(moved.toMSecsSinceEpoch(), utcMs(result));
    }
};

QTEST_GUILESS_MAIN(TestDate)
#include "tst_date.moc"
