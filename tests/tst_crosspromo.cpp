/*
 * Checks when the cross-promotion picture appears and disappears and what its link, its button and
 * its keys do. The manual clock replaces waiting, and Browser keeps the links in a list instead of
 * opening them. The picture belongs to the one application object and is shared by all tests, so
 * init() hides it and empties the kept links before each.
 */
#include "TidewardenProfile.h"
#include "crosspromo/GroupCrossPromo.h"
#include "crosspromo/SCrossPromo.h"
#include "game/GroupMain.h"
#include "platform/Browser.h"
#include "platform/Clock.h"
#include "tidewarden.h"

#include <QtTest>

// The cross-promotion picture: shown by the profile, hidden 10 s after each show, its link
// opened by a tap or Enter, closed by its button or Escape.
class TestCrossPromo : public QObject
{
    Q_OBJECT

private:
    GroupCrossPromo* promo() { return tidewarden::getInstance()->groupMain()->groupCrossPromo(); }

private slots:
    void initTestCase()
    {
        // Both switches come before the screens are built, so that no timer starts on real time
        // and no link leaves the test.
        Clock::get()->useManual();
        Browser::keepInsteadOfOpening(true);
        tidewarden::getInstance()->buildScreens();
    }

    void init()
    {
        promo()->setVisible(false);
        Browser::clearKept();
    }

    void thePictureWaitsHiddenForTheProfile()
    {
        QVERIFY(!promo()->visible());
        QCOMPARE(promo()->selectedIndex(), 1);
        QCOMPARE(SCrossPromo::gi()->ac()->count(), 0);
        TidewardenProfile::getInstance()->hooks().showGroupCrossPromo();
        QVERIFY(promo()->visible());
    }

    void eachShowHidesTenSecondsLater_data()
    {
        QTest::addColumn<int>("closedAfterMs");
        // A negative value means that the picture is not closed and shown again before the count
        // starts.
        QTest::newRow("left alone") << -1;
        QTest::newRow("closed after 3 s and shown again") << 3000;
        // The first show would hide the picture 1 ms after this close. A timer left over from it
        // would therefore hide the second show almost at once instead of after its full time.
        QTest::newRow("closed just before the hide and shown again") << GroupCrossPromo::HIDE_AFTER_MS - 1;
    }

    void eachShowHidesTenSecondsLater()
    {
        QFETCH(int, closedAfterMs);
        promo()->setVisible(true);
        if (closedAfterMs >= 0) {
            Clock::get()->advance(closedAfterMs);
            promo()->clickClose();
            QVERIFY(!promo()->visible());
            promo()->setVisible(true);
        }
        // Stops 1 ms short of the limit, so the two checks fix the exact moment of hiding.
        Clock::get()->advance(GroupCrossPromo::HIDE_AFTER_MS - 1);
        QVERIFY(promo()->visible());
        Clock::get()->advance(1);
        QVERIFY(!promo()->visible());
    }

    void theLinkOpensAndThePictureStays_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("a tap") << false;
        QTest::newRow("Enter") << true;
    }

    void theLinkOpensAndThePictureStays()
    {
        QFETCH(bool, byKey);
        promo()->setVisible(true);
        Clock::get()->advance(2000);
        byKey ? promo()->keyEnter() : promo()->clickPicture();
        QCOMPARE(Browser::kept(), QStringList{TidewardenProfile::getInstance()->settings().crossPromoURL});
        QVERIFY(Browser::kept().first().startsWith(QStringLiteral("https://")));
        QVERIFY(promo()->visible());
        // 2000 ms have passed since the show, so the rest completes the original time: opening the
        // link neither hides the picture nor restarts the count.
        Clock::get()->advance(GroupCrossPromo::HIDE_AFTER_MS - 2000);
        QVERIFY(!promo()->visible());
    }

    void escapeHides()
    {
        promo()->setVisible(true);
        promo()->keyEscape();
        QVERIFY(!promo()->visible());
        QVERIFY(Browser::kept().isEmpty());
    }
};

QTEST_MAIN(TestCrossPromo)
#include "tst_crosspromo.moc"
