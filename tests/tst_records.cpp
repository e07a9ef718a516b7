/*
 * Checks how player and server records are filled from loosely typed JSON, which changes they
 * announce, and when their timed flags run out. Many tests are tables: a slot ending in _data adds
 * rows, and the slot of the same name runs once for each row. The manual Clock is not set back
 * between tests, so end dates are computed from its present time. The dictionary and the lobby's
 * player are shared singletons, and a test that changes them puts them back.
 */
#include "connections/servers/Gift.h"
#include "connections/servers/HallData.h"
#include "connections/servers/MoneyData.h"
#include "connections/servers/Product.h"
#include "connections/servers/Rank.h"
#include "global/JsonValues.h"
#include "global/ObjectListModel.h"
#include "lobby/SLobby.h"
#include "locals/SLocals.h"
#include "platform/Clock.h"
#include "TidewardenProfile.h"
#include "tidewarden.h"
#include "userinfo/UserInfoGorm.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>
#include <memory>

namespace {
// Malformed text gives an empty object and no error, so a typing mistake in a literal looks like a
// record with its fields missing.
QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}

// "guest-odd" and "guest-even" stand for the profile's two guest pictures.
QString photoOf(const QString& expected)
{
    // 1 and 2 serve as an odd and an even uid. Other text, the empty one included, comes back
    // unchanged.
    if (expected == QLatin1String("guest-odd"))
        return TidewardenProfile::getInstance()->getPhotoUrl(1);
    if (expected == QLatin1String("guest-even"))
        return TidewardenProfile::getInstance()->getPhotoUrl(2);
    return expected;
}

// A date relative to the manual clock, not to the system time. A negative ms gives a date in the
// past.
QDateTime inMs(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(Clock::get()->nowMs() + ms);
}
}

// The player records and the small server records: conversions, filling rules and count-downs.
class TestRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Clock::get()->useManual();
        // Fixes the word that guest names begin with, since the expected names below spell it out.
        SLocals::getInstance()->setText(QStringLiteral("guest"), QStringLiteral("Guest"));
    }

    void intConversion_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("whole") << QJsonValue(42) << 42;
        QTest::newRow("cut toward zero") << QJsonValue(12.9) << 12;
        QTest::newRow("negative cut toward zero") << QJsonValue(-12.9) << -12;
        // Values wrap modulo 2^32 into the signed range: 2^31 becomes -2^31. The expected value is
        // written as a subtraction because 2147483648 does not fit an int, and the minus sign
        // would be applied to it afterwards.
        QTest::newRow("wraps above 2^31") << QJsonValue(2147483648.0) << -2147483647 - 1;
        // 4294967301 - 4294967296 = 5.
        QTest::newRow("wraps 2^32 + 5") << QJsonValue(4294967301.0) << 5;
        QTest::newRow("numeric text") << QJsonValue("17") << 17;
        // Text that is no number gives 0, the same as a missing value, null or an object. A caller
        // cannot tell these from a real 0.
        QTest::newRow("other text") << QJsonValue("seven") << 0;
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << 0;
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << 0;
        QTest::newRow("true") << QJsonValue(true) << 1;
        QTest::newRow("object") << QJsonValue(QJsonObject{{"a", 1}}) << 0;
    }

    void intConversion()
    {
        QFETCH(QJsonValue, value);
        QFETCH(int, expected);
        QCOMPARE(JsonValues::toInt(value), expected);
    }

    void boolConversion_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("expected");
        QTest::newRow("true") << QJsonValue(true) << true;
        QTest::newRow("false") << QJsonValue(false) << false;
        QTest::newRow("one") << QJsonValue(1) << true;
        QTest::newRow("zero") << QJsonValue(0) << false;
        // Text counts by being non-empty, not by its meaning, so "false" is true.
        QTest::newRow("text") << QJsonValue("false") << true;
        QTest::newRow("empty text") << QJsonValue("") << false;
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << false;
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << false;
        // Even an empty object is true here, although toInt turns an object into 0.
        QTest::newRow("object") << QJsonValue(QJsonObject{}) << true;
    }

    void boolConversion()
    {
        QFETCH(QJsonValue, value);
        QFETCH(bool, expected);
        QCOMPARE(JsonValues::toBool(value), expected);
    }

    void numberAndTextConversions()
    {
        // A missing number is NaN and not 0, so absence stays visible. NaN is unequal to itself,
        // hence isnan in place of a comparison.
        QVERIFY(std::isnan(JsonValues::toNumber(QJsonValue(QJsonValue::Undefined))));
        QCOMPARE(JsonValues::toNumber(QJsonValue(2.5)), 2.5);
        // All seven digits have to appear. Qt's default format for a double keeps six and would
        // give 1.23457e+06.
        QCOMPARE(JsonValues::toText(QJsonValue(1234567)), QStringLiteral("1234567"));
        QCOMPARE(JsonValues::toText(QJsonValue(0.1)), QStringLiteral("0.1"));
        // A missing text is a null QString, which is more than being empty.
        QVERIFY(JsonValues::toText(QJsonValue(QJsonValue::Undefined)).isNull());
    }

    void guestName_data()
    {
        QTest::addColumn<double>("uid");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one digit") << 7.0 << "Guest7";
        QTest::newRow("four digits") << 1234.0 << "Guest1234";
        // At most the last four digits are used: 1234567 gives 4567.
        QTest::newRow("seven digits") << 1234567.0 << "Guest4567";
        QTest::newRow("eight digits") << 12345678.0 << "Guest5678";
        // The digits are cut from the text of the uid. Taking 10000 modulo 10000 would leave 0 and
        // the name "Guest0".
        QTest::newRow("trailing zeros") << 10000.0 << "Guest0000";
    }

    void guestName()
    {
        QFETCH(double, uid);
        QFETCH(QString, expected);
        QCOMPARE(UserInfoGorm::getGuestNameFromId(uid), expected);
    }

    void guestNameTakesTheDictionaryWordOfTheMoment()
    {
        SLocals::getInstance()->setText(QStringLiteral("guest"), QStringLiteral("Gast"));
        const QString name = UserInfoGorm::getGuestNameFromId(42);
        // Restored before the comparison, because a failing QCOMPARE returns at once and would
        // leave "Gast" in the shared dictionary for the tests that follow.
        SLocals::getInstance()->setText(QStringLiteral("guest"), QStringLiteral("Guest"));
        QCOMPARE(name, QStringLiteral("Gast42"));
    }

    void setData_data()
    {
        // The first four columns go to the constructor. When again is true the next four go to a
        // second setData call, otherwise they are fillers. The last four are the state expected at
        // the end.
        QTest::addColumn<double>("uid");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("photo");
        QTest::addColumn<QString>("socialId");
        QTest::addColumn<bool>("again");
        QTest::addColumn<double>("uid2");
        QTest::addColumn<QString>("name2");
        QTest::addColumn<QString>("photo2");
        QTest::addColumn<QString>("socialId2");
        QTest::addColumn<double>("expectedUid");
        QTest::addColumn<QString>("expectedName");
        QTest::addColumn<QString>("expectedPhoto");
        QTest::addColumn<QString>("expectedSocId");

        QTest::newRow("odd guest gets name and picture")
            << 7.0 << "" << "" << "" << false << 0.0 << "" << "" << ""
            << 7.0 << "Guest7" << "guest-odd" << "";
        QTest::newRow("even guest gets the other picture")
            << 12345678.0 << "" << "" << "" << false << 0.0 << "" << "" << ""
            << 12345678.0 << "Guest5678" << "guest-even" << "";
        // A uid of 0 names nobody, so neither a guest name nor a guest picture is derived from it.
        QTest::newRow("no uid: no guest name")
            << 0.0 << "" << "" << "" << false << 0.0 << "" << "" << ""
            << 0.0 << "" << "" << "";
        // The social id is stored without its "FB" prefix. Holding one stops the guest name and
        // picture, even when both fields are empty.
        QTest::newRow("social player is no guest")
            << 7.0 << "" << "" << "FB1002003" << false << 0.0 << "" << "" << ""
            << 7.0 << "" << "" << "1002003";
        QTest::newRow("other prefix is not a social id")
            << 7.0 << "" << "" << "VK1002003" << false << 0.0 << "" << "" << ""
            << 7.0 << "Guest7" << "guest-odd" << "";
        QTest::newRow("given values win")
            << 7.0 << "Ann" << "ann.png" << "" << false << 0.0 << "" << "" << ""
            << 7.0 << "Ann" << "ann.png" << "";
        // The name held here is "Ann". Without a social id an empty name still replaces it with
        // the guest name, while an empty photo leaves the held picture alone.
        QTest::newRow("empty name over a guest name becomes the guest name")
            << 7.0 << "Ann" << "ann.png" << "" << true << 0.0 << "" << "" << ""
            << 7.0 << "Guest7" << "ann.png" << "";
        // -3 is ignored and 7 stays, but the name in the same call is taken. The picture is the
        // one the constructor filled in for uid 7.
        QTest::newRow("uid of 0 or below keeps the uid")
            << 7.0 << "Ann" << "" << "" << true << -3.0 << "Bob" << "" << ""
            << 7.0 << "Bob" << "guest-odd" << "";
        // The name is derived again from the new uid, but the picture is not: 1234568 is even, and
        // the odd picture stays because one is already held.
        QTest::newRow("new uid renames the guest")
            << 7.0 << "" << "" << "" << true << 1234568.0 << "" << "" << ""
            << 1234568.0 << "Guest4568" << "guest-odd" << "";
        // With a social id held, an empty name means no change, unlike the guest row above.
        QTest::newRow("social player keeps name on an empty one")
            << 7.0 << "Ann" << "" << "FB9" << true << 0.0 << "" << "" << ""
            << 7.0 << "Ann" << "" << "9";
        // An id with another prefix is ignored and does not clear the one held.
        QTest::newRow("other prefix keeps the social id held")
            << 7.0 << "Ann" << "" << "FB9" << true << 0.0 << "" << "" << "VK1"
            << 7.0 << "Ann" << "" << "9";
        QTest::newRow("new social id replaces the held one")
            << 7.0 << "Ann" << "" << "FB9" << true << 0.0 << "" << "" << "FB10"
            << 7.0 << "Ann" << "" << "10";
    }

    void setData()
    {
        QFETCH(double, uid);
        QFETCH(QString, name);
        QFETCH(QString, photo);
        QFETCH(QString, socialId);
        QFETCH(bool, again);
        QFETCH(double, uid2);
        QFETCH(QString, name2);
        QFETCH(QString, photo2);
        QFETCH(QString, socialId2);
        QFETCH(double, expectedUid);
        QFETCH(QString, expectedName);
        QFETCH(QString, expectedPhoto);
        QFETCH(QString, expectedSocId);
        UserInfoGorm record(uid, name, photo, socialId);
        if (again)
            record.setData(uid2, name2, photo2, socialId2);
        QCOMPARE(record.uid(), expectedUid);
        QCOMPARE(record.name(), expectedName);
        QCOMPARE(record.photo(), photoOf(expectedPhoto));
        QCOMPARE(record.socId(), expectedSocId);
    }

    void setDataNotifiesOnlyChanges()
    {
        UserInfoGorm record(7, QStringLiteral("Ann"), QStringLiteral("a.png"));
        QSignalSpy names(&record, &UserInfo::nameChanged);
        QSignalSpy photos(&record, &UserInfo::photoChanged);
        QSignalSpy uids(&record, &UserInfo::uidChanged);
        // The spies were attached after construction, so the first filling is not counted.
        // Repeating the same values must stay silent.
        record.setData(7, QStringLiteral("Ann"), QStringLiteral("a.png"));
        // The photo is left out here, which keeps "a.png" and sends no photoChanged.
        record.setData(7, QStringLiteral("Bob"));
        QCOMPARE(uids.count(), 0);
        QCOMPARE(names.count(), 1);
        QCOMPARE(photos.count(), 0);
    }

    void getNewAndSetObjReadTheServerObject()
    {
        // The caller owns the record that getNew returns, so the test puts it in a unique_ptr.
        std::unique_ptr<UserInfoGorm> record(UserInfoGorm::getNew(
            json(R"({"id": 1234567, "name": "Ann", "avatarUrl": "pics/ann.png", "socialId": "FB55"})")));
        QCOMPARE(record->uid(), 1234567.0);
        QCOMPARE(record->name(), QStringLiteral("Ann"));
        QCOMPARE(record->photo(), QStringLiteral("pics/ann.png"));
        QCOMPARE(record->socId(), QStringLiteral("55"));

        // Keys missing from the object leave their fields alone: only the name changes, while uid,
        // picture and social id stay.
        record->setObj(json(R"({"name": "Annie"})"));
        QCOMPARE(record->uid(), 1234567.0);
        QCOMPARE(record->name(), QStringLiteral("Annie"));
        QCOMPARE(record->photo(), QStringLiteral("pics/ann.png"));
        QCOMPARE(record->socId(), QStringLiteral("55"));

        // An object with nothing but an id goes through the same guest rules. 88 is even, so it
        // gets the second picture.
        std::unique_ptr<UserInfoGorm> guest(UserInfoGorm::getNew(json(R"({"id": 88})")));
        QCOMPARE(guest->name(), QStringLiteral("Guest88"));
        QCOMPARE(guest->photo(), photoOf(QStringLiteral("guest-even")));
    }

    void freshRecordDefaults()
    {
        UserInfoGorm record;
        QCOMPARE(record.money(), 0);
        QCOMPARE(record.vip(), false);
        QCOMPARE(record.multiplier(), false);
        // Before any count-down this field holds the clock's present time. Once a count-down has
        // ticked it holds the milliseconds left.
        QCOMPARE(record.timeVIP(), Clock::get()->nowMs());
        QCOMPARE(record.acRanks()->count(), 0);
        QCOMPARE(record.selected(), false);
    }

    // Each step: advance by the step's ms, then expect vip and timeVIP (-1: not checked).
    void vipCountDown_data()
    {
        QTest::addColumn<qint64>("endInMs");
        QTest::addColumn<bool>("vipAtOnce");
        QTest::addColumn<QList<qint64>>("steps");
        QTest::addColumn<QList<bool>>("vipAfter");
        QTest::addColumn<QList<qint64>>("timeVIPAfter");
        // 2500 ms is cut to two whole seconds. The steps reach 999, 1000, 1999, 2000 and 7000 ms:
        // at 1000 one second is left, at 2000 the flag goes off, and the odd 500 ms are not waited
        // for.
        QTest::newRow("2.5 s: two whole seconds") << qint64(2500) << true
            << QList<qint64>{999, 1, 999, 1, 5000} << QList<bool>{true, true, true, false, false}
            << QList<qint64>{-1, 1000, -1, 0, 0};
        QTest::newRow("exactly 1 s") << qint64(1000) << true
            << QList<qint64>{999, 1} << QList<bool>{true, false} << QList<qint64>{-1, 0};
        // Less than one whole second counts as nothing left, so the flag does not go on, not even
        // for the 400 ms. A past date behaves the same.
        QTest::newRow("0.4 s: off at once") << qint64(400) << false
            << QList<qint64>{1000} << QList<bool>{false} << QList<qint64>{-1};
        QTest::newRow("in the past") << qint64(-5000) << false
            << QList<qint64>{1000} << QList<bool>{false} << QList<qint64>{-1};
    }

    void vipCountDown()
    {
        QFETCH(qint64, endInMs);
        QFETCH(bool, vipAtOnce);
        QFETCH(QList<qint64>, steps);
        QFETCH(QList<bool>, vipAfter);
        QFETCH(QList<qint64>, timeVIPAfter);
        UserInfoGorm record(7);
        QSignalSpy vipChanges(&record, &UserInfoGorm::vipChanged);
        record.setDateVIPOver(inMs(endInMs));
        QCOMPARE(record.vip(), vipAtOnce);
        // Switching on sends one signal. An end that is already too near sends none, because the
        // flag was off before.
        QCOMPARE(vipChanges.count(), vipAtOnce ? 1 : 0);
        for (int i = 0; i < steps.size(); ++i) {
            Clock::get()->advance(steps.at(i));
            QCOMPARE(record.vip(), vipAfter.at(i));
            // -1 marks a step whose remaining time is not checked, mostly one between two whole
            // seconds.
            if (timeVIPAfter.at(i) >= 0)
                QCOMPARE(record.timeVIP(), timeVIPAfter.at(i));
        }
        // Holds for each row: the count-down has either run out or was not left running.
        QCOMPARE(record.isVipCountDownRunning(), false);
    }

    void vipEndsWithoutADate_data()
    {
        QTest::addColumn<QDateTime>("end");
        QTest::newRow("no date") << QDateTime();
        // The epoch itself and dates before it mean "no end", just as an invalid date does.
        QTest::newRow("time 0") << QDateTime::fromMSecsSinceEpoch(0);
        QTest::newRow("before the epoch") << QDateTime::fromMSecsSinceEpoch(-1000);
    }

    void vipEndsWithoutADate()
    {
        QFETCH(QDateTime, end);
        UserInfoGorm record(7);
        // A count-down is started and given one tick first, so that the call below has something
        // to stop.
        record.setDateVIPOver(inMs(5000));
        Clock::get()->advance(1000);
        record.setDateVIPOver(end);
        QCOMPARE(record.vip(), false);
        QCOMPARE(record.isVipCountDownRunning(), false);
        // The value itself is not fixed by this test. What matters is that it no longer changes
        // once the count-down has stopped.
        const qint64 time = record.timeVIP();
        Clock::get()->advance(5000);
        QCOMPARE(record.timeVIP(), time);
        QCOMPARE(record.vip(), false);
    }

    void newVipEndRestartsTheCountDown()
    {
        UserInfoGorm record(7);
        record.setDateVIPOver(inMs(3000));
        Clock::get()->advance(2000);
        // Set 2000 ms in, this gives two whole seconds counted from here, so the flag ends at 4000
        // ms. The first end, at 3000 ms, falls in the next step and must not switch it off.
        record.setDateVIPOver(inMs(2500));
        Clock::get()->advance(1000);
        QCOMPARE(record.timeVIP(), qint64(1000));
        QCOMPARE(record.vip(), true);
        Clock::get()->advance(999);
        QCOMPARE(record.vip(), true);
        Clock::get()->advance(1);
        QCOMPARE(record.vip(), false);
    }

    void vipOffByHandLeavesTheCountDownRunning()
    {
        UserInfoGorm record(7);
        record.setDateVIPOver(inMs(3000));
        // Clears the flag and nothing else. The count-down goes on: 2000 ms are left after one
        // second, and it stops by itself at the end without turning the flag on again.
        record.setVip(false);
        Clock::get()->advance(1000);
        QCOMPARE(record.timeVIP(), qint64(2000));
        QCOMPARE(record.isVipCountDownRunning(), true);
        Clock::get()->advance(2000);
        QCOMPARE(record.isVipCountDownRunning(), false);
        QCOMPARE(record.vip(), false);
    }

    void multiplierCountDown()
    {
        UserInfoGorm record(7);
        QSignalSpy changes(&record, &UserInfoGorm::multiplierChanged);
        const qint64 timeVIP = record.timeVIP();
        record.setMultiplierUntil(inMs(10000));
        QCOMPARE(record.multiplier(), true);
        Clock::get()->advance(9999);
        QCOMPARE(record.multiplier(), true);
        Clock::get()->advance(1);
        QCOMPARE(record.multiplier(), false);
        // One signal for switching on and one for running out, however many seconds pass in
        // between.
        QCOMPARE(changes.count(), 2);
        // The two count-downs are separate, so the multiplier's leaves the VIP time untouched.
        QCOMPARE(record.timeVIP(), timeVIP);
    }

    void multiplierEndsAtTimeZero()
    {
        UserInfoGorm record(7);
        record.setMultiplierUntil(inMs(10000));
        // Time 0 cancels a running multiplier at once, like the VIP end.
        record.setMultiplierUntil(QDateTime::fromMSecsSinceEpoch(0));
        QCOMPARE(record.multiplier(), false);
        QCOMPARE(record.isMultiplierCountDownRunning(), false);
        // 900 ms is under one whole second, so the multiplier stays off.
        record.setMultiplierUntil(inMs(900));
        QCOMPARE(record.multiplier(), false);
    }

    void productCount_data()
    {
        QTest::addColumn<int>("currency");
        QTest::addColumn<bool>("multiplier");
        QTest::addColumn<int>("expected");
        // The multiplier doubles what is bought with currency 2, real money. Currency 1, chips,
        // stays at 100 whether it is on or off.
        QTest::newRow("real money, multiplier on") << 2 << true << 200;
        QTest::newRow("real money, multiplier off") << 2 << false << 100;
        QTest::newRow("chips, multiplier on") << 1 << true << 100;
        QTest::newRow("chips, multiplier off") << 1 << false << 100;
    }

    void productCount()
    {
        QFETCH(int, currency);
        QFETCH(bool, multiplier);
        QFETCH(int, expected);
        UserInfoGorm* player = SLobby::getInstance()->userInfo();
        // The product reads the flag of the lobby's shared player, so the test starts from a known
        // state. Switching it on later must reach a product that already exists.
        player->setMultiplier(false);
        Product product(QJsonObject{{"id", 3}, {"currency", currency}, {"count", 100}});
        QSignalSpy counts(&product, &Product::countChanged);
        player->setMultiplier(multiplier);
        QCOMPARE(product.count(), expected);
        QCOMPARE(product.countWithoutMultiplier(), 100);
        // The signal follows the resulting count and not the flag, so the chips row sends none.
        QCOMPARE(counts.count(), expected != 100 ? 1 : 0);
        // Switches the shared player back and checks that the doubling is undone as well.
        player->setMultiplier(false);
        QCOMPARE(product.count(), 100);
    }

    void productPercent_data()
    {
        QTest::addColumn<QJsonValue>("percent");
        QTest::addColumn<int>("expected");
        // 25.5 is cut to 25 and not rounded to 26. The fraction becomes whole per cent, toward
        // zero for negative values too.
        QTest::newRow("0.255") << QJsonValue(0.255) << 25;
        // In binary 0.29 * 100 is slightly below 29, so a plain cut would give 28. 0.57 has the
        // same trouble with 57, while 0.999 must still give 99.
        QTest::newRow("0.29 is 29, not 28") << QJsonValue(0.29) << 29;
        QTest::newRow("0.57") << QJsonValue(0.57) << 57;
        QTest::newRow("0.999") << QJsonValue(0.999) << 99;
        QTest::newRow("1.5") << QJsonValue(1.5) << 150;
        QTest::newRow("negative") << QJsonValue(-0.255) << -25;
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << 0;
        QTest::newRow("not a number") << QJsonValue("much") << 0;
    }

    void productPercent()
    {
        QFETCH(QJsonValue, percent);
        QFETCH(int, expected);
        QJsonObject entry{{"id", 1}, {"type", 1}};
        // Undefined stands for an absent key, so the entry is built without one.
        if (!percent.isUndefined())
            entry.insert("percent", percent);
        QCOMPARE(Product(entry).percent(), expected);
    }

    void productReadsItsEntry()
    {
        // The description is itself JSON text. The product hands it back as it came, without
        // picking a language.
        const QString description = QStringLiteral("{\"en_US\":\"Pack\"}");
        Product product(QJsonObject{{"id", 4}, {"description", description}, {"iconURI", "icons/4.png"}, {"price", 1.99},
                                    {"currency", 2}, {"count", 1000}, {"type", 1}, {"chipsBonus", 250.7}});
        QCOMPARE(product.id(), 4);
        QCOMPARE(product.description(), description);
        QCOMPARE(product.iconURI(), QStringLiteral("icons/4.png"));
        QCOMPARE(product.price(), 1.99);
        QCOMPARE(product.type(), 1);
        QCOMPARE(product.chipsBonus(), 250);
        // An absent price is NaN, while an absent bonus is 0.
        QVERIFY(std::isnan(Product(QJsonObject{}).price()));
        QCOMPARE(Product(QJsonObject{}).chipsBonus(), 0);
    }

    void giftFromNothingIsRefused()
    {
        // An absent value and an explicit null are refused alike, with the same message. An empty
        // object is accepted, as giftReadsItsObject shows.
        for (const QJsonValue& nothing : {QJsonValue(QJsonValue::Undefined), QJsonValue(QJsonValue::Null)}) {
            try {
                Gift gift(nothing);
                // Reached if the constructor did not throw. QFAIL returns from the test, so the
                // second value is not tried then.
                QFAIL("no error");
            } catch (const std::invalid_argument& error) {
                QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Gift.deserialize; !obj"));
            }
        }
    }

    void giftReadsItsObject()
    {
        const QString description = QStringLiteral("{\"en_US\":\"Rose\"}");
        Gift gift(QJsonObject{{"description", description}, {"iconURI", "icons/rose.png?post.png"}, {"fromUserId", 1234567},
                              {"name", "Ann"}, {"avatarUrl", "icons/ann.png"}, {"disabled", 1}});
        QCOMPARE(gift.description(), description);
        // The part after the question mark belongs to the stored value and is not cut off.
        QCOMPARE(gift.iconURI(), QStringLiteral("icons/rose.png?post.png"));
        QCOMPARE(gift.fromUserId(), 1234567.0);
        QCOMPARE(gift.name(), QStringLiteral("Ann"));
        QCOMPARE(gift.avatarUrl(), QStringLiteral("icons/ann.png"));
        QCOMPARE(gift.disabled(), true);
        Gift empty(QJsonObject{});
        // A missing sender is NaN and not 0, so it cannot be mistaken for a uid.
        QVERIFY(std::isnan(empty.fromUserId()));
        QCOMPARE(empty.disabled(), false);
        QVERIFY(empty.name().isEmpty());
    }

    void moneyDataRefillsAndNotifiesChanges()
    {
        MoneyData purse(json(R"({"id": 12, "money": 500.5, "entry_count": 3})"));
        QCOMPARE(purse.id(), 12);
        QCOMPARE(purse.num(), 500.5);
        QCOMPARE(purse.entryCount(), 3);
        QSignalSpy nums(&purse, &MoneyData::numChanged);
        QSignalSpy entries(&purse, &MoneyData::entryCountChanged);
        // Refilling compares field by field: the new amount sends numChanged, the equal entry
        // count sends nothing.
        purse.deserialize(json(R"({"id": 12, "money": 700, "entry_count": 3})"));
        QCOMPARE(purse.num(), 700.0);
        QCOMPARE(nums.count(), 1);
        QCOMPARE(entries.count(), 0);
        // Unlike setObj on a player, a refill does not keep the old amount when the key is
        // missing: it becomes NaN. The second refill must stay silent although NaN is unequal to
        // itself, so the total is two signals, one for 700 and one for the first NaN.
        purse.deserialize(json(R"({"id": 12})"));
        purse.deserialize(json(R"({"id": 12})"));
        QVERIFY(std::isnan(purse.num()));
        QCOMPARE(nums.count(), 2);
    }

    void rankFromNothingAndRefilled()
    {
        Rank rank;
        QCOMPARE(rank.id(), 0);
        QCOMPARE(rank.money(), 0);
        QCOMPARE(rank.place(), 0);
        QSignalSpy places(&rank, &Rank::placeChanged);
        // A negative id is kept as it is, and 1500.9 is cut to 1500. The place goes from 0 to 4 in
        // one change.
        rank.deserialize(json(R"({"id": -7, "money": 1500.9, "place": 4})"));
        QCOMPARE(rank.id(), -7);
        QCOMPARE(rank.money(), 1500);
        QCOMPARE(rank.place(), 4);
        QCOMPARE(places.count(), 1);
    }

    void hallDataKeepsItsValues()
    {
        HallData hall(3, QStringLiteral("Harbour"), 500, true, 30);
        QCOMPARE(hall.id(), 3);
        QCOMPARE(hall.name(), QStringLiteral("Harbour"));
        QCOMPARE(hall.bet(), 500);
        QCOMPARE(hall.vip(), true);
        QCOMPARE(hall.timer(), 30);
        QSignalSpy bets(&hall, &HallData::betChanged);
        // Setting the value already held sends no signal, so the spy ends at one.
        hall.setBet(500);
        hall.setBet(1000);
        QCOMPARE(bets.count(), 1);
    }

    void objectListModelFollowsItsRecords()
    {
        ObjectListModel list;
        QSignalSpy counts(&list, &ObjectListModel::countChanged);
        // The test keeps ownership of the records, and the list is given plain pointers.
        auto first = std::make_unique<Rank>(QJsonObject{{"id", 1}});
        auto second = std::make_unique<Rank>(QJsonObject{{"id", 2}});
        list.append(first.get());
        list.append(second.get());
        QCOMPARE(list.rowCount(), 2);
        QCOMPARE(list.at<Rank>(1), second.get());
        QCOMPARE(list.data(list.index(0), ObjectListModel::ItemRole).value<QObject*>(), first.get());
        QVERIFY(list.roleNames().values().contains("modelData"));
        // Destroying a record takes its row out of the list, and the second record moves up to row
        // 0.
        first.reset();
        QCOMPARE(list.count(), 1);
        QCOMPARE(list.get(0), second.get());
        // Reading past the end gives a null pointer, whereas removeAt throws for a row that does
        // not exist.
        QCOMPARE(list.get(5), nullptr);
        // Two appends and one removal.
        QCOMPARE(counts.count(), 3);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.removeAt(3));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, list.append(nullptr));
    }
};

QTEST_MAIN(TestRecords)
#include "tst_records.moc"
