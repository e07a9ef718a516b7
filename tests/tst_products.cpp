/*
 * Drives the client's product catalogue against a fake server in the same process: a list is
 * pushed over the socket, and the products, lists and pop-ups the client builds from it are then
 * compared with expected values. The helpers turn short entries into the JSON of a push and read
 * the results back as ids. The catalogue, pop-up queue, friends strip and profile hooks are
 * singletons that outlive a test, so pop-ups and friends are cleared before each one and a changed
 * hook is put back by the test that changed it. Time comes from a manual clock, which makes pop-up
 * delays pass without waiting.
 */
#include "ClientSync.h"
#include "FakeServer.h"

#include "components/CC.h"
#include "components/popups/GroupPopUp.h"
#include "components/popups/SPopUps.h"
#include "components/shop/GroupShop.h"
#include "components/shop/SProducts.h"
#include "connections/servers/Product.h"
#include "connections/servers/SFriends.h"
#include "connections/servers/TopItem.h"
#include "lobby/SLobby.h"
#include "locals/SLocals.h"
#include "platform/Clock.h"
#include "platform/art/MovieClip.h"
#include "sockets/SSocketHTTP.h"
#include "TidewardenProfile.h"
#include "tidewarden.h"
#include "userinfo/UserInfoGorm.h"

#include <QJsonArray>
#include <QtTest>
#include <stdexcept>

namespace {
// One catalogue entry in short form. The defaults at the end let a row give just id, type, price
// and count, which means a product priced in real money with no further keys.
struct Entry
{
    int id;
    int type;
    double price;
    int count;
    int currency = Product::CURRENCY_REAL;
    // Further JSON keys, merged in after the fixed ones.
    QJsonObject extra = {};
};

QJsonObject entry(const Entry& e)
{
    QJsonObject o{{"id", e.id},
                  {"description", R"({"en_EN":"Pack"})"},
                  {"iconURI", "http://127.0.0.1/icon.png"},
                  {"price", e.price},
                  {"currency", e.currency},
                  {"count", e.count},
                  {"type", e.type}};
    // QJsonObject::insert replaces the value of a key that already exists, so an extra key with
    // the name of a fixed one wins over it.
    for (auto it = e.extra.begin(); it != e.extra.end(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

// Keeps the order of the entries, which matters: the position in the list decides which entries
// take part in the bonus calculation, and the expected id lists follow it too.
QJsonArray catalogue(const QList<Entry>& entries)
{
    QJsonArray list;
    for (const Entry& e : entries)
        list.append(entry(e));
    return list;
}

// Reduces a list to its ids so that content and order are compared in one step. The cast is
// unchecked, so the list passed in must hold Product objects.
QList<int> ids(ObjectListModel* list)
{
    QList<int> result;
    for (QObject* item : list->items())
        result.append(static_cast<Product*>(item)->id());
    return result;
}

SProducts* products()
{
    return SProducts::getInstance();
}

// Gives nullptr for an id the catalogue does not hold, whether it was never sent or was filtered
// out; tests use that to prove a product is absent.
Product* product(int id)
{
    return products()->getProductById(id);
}
}

// The product catalogue: its rules on pushed lists, buying over the wire and the shop's opening.
class TestProducts : public QObject
{
    Q_OBJECT

private:
    FakeServer _server;
    // Raised before each use, so the data rows that confirm purchases work with different ids, 701
    // and then 702, and one row's notification is not taken for a repeat of another's.
    int _nextNotificationId = 700;



    // Tests read the lists straight after this call, so the push has to be handled by the client
    // before it returns. It must stay a void function, because QVERIFY leaves it with a plain
    // return.
    void setProducts(const QList<Entry>& entries) { QVERIFY(pushAndSync(_server, QStringLiteral("setProducts"), catalogue(entries))); }

    // The order matters: the queue is emptied first, then the clock is moved past the delay that
    // follows a removal, and last the objects waiting in deleteLater are destroyed. A test that
    // counts pop-ups can then start from zero.
    void emptyPopUps()
    {
        SPopUps::getInstance()->removeAll();
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);
        // Deferred deletes normally wait for the event loop; sending them by hand destroys the
        // objects now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Resets the slots in place and keeps the TopItem objects, as the friends list is shared by
    // all the tests.
    void clearFriends()
    {
        for (QObject* item : SFriends::getInstance()->acItems()->items())
            static_cast<TopItem*>(item)->reset();
    }

    // Fills an existing slot, counted from 0, while places count from 1: slot 0 gets place 1. The
    // slot must already be in the friends list, since nothing is added here.
    TopItem* putFriend(int slot, UserInfoGorm* player)
    {
        auto* item = SFriends::getInstance()->acItems()->at<TopItem>(slot);
        item->setUserInfo(player);
        item->setPlace(slot + 1);
        item->setMoney(100);
        return item;
    }

private slots:
    void initTestCase()
    {
        // Comes first, so that what is created later in the run meets the manual clock that
        // emptyPopUps() advances.
        Clock::get()->useManual();
        CC::GroupPopUp.setClass<GroupPopUp>();
        CC::GroupShop.setClass<GroupShop>();
        CC::MCChipIcon.set(&MovieClip::staticMetaObject, [] {
            auto* clip = new MovieClip();
            clip->setObjectName(QStringLiteral("MCChipIcon"));
            return clip;
        });
        CC::MCVipBigger.set(&MovieClip::staticMetaObject, [] {
            auto* clip = new MovieClip();
            clip->setObjectName(QStringLiteral("MCVipBigger"));
            return clip;
        });
        // Creates the catalogue before the socket connects, so it exists by the time a list can be
        // pushed.
        products();
        SSocketHTTP* socket = SSocketHTTP::getInstance();
        socket->connectAndAuth(QString(), QStringLiteral("127.0.0.1"), _server.tcpPort());
        QVERIFY(_server.waitForMethod(QStringLiteral("auth")));
        // The answer has to carry the id of the request it belongs to, so the id is read from the
        // received message.
        _server.answer(_server.receivedMessages(QStringLiteral("auth")).last().value("id").toInt(),
                       QJsonObject{{"userId", 1234567}, {"authToken", "token-1"}});
        // Waits for the client to have processed the answer; the tests that follow rely on an
        // authorised connection.
        QVERIFY(QTest::qWaitFor([socket] { return socket->connectedAndAuth(); }, 3000));
    }

    void init()
    {
        emptyPopUps();
        clearFriends();
    }

    // Prices of the chips packs come in thousandths; this profile divides them by 1000.
    void chipsBonusesAgainstTheSmallestPack_data()
    {
        QTest::addColumn<QList<double>>("prices");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QList<int>>("bonuses");
        QTest::addColumn<QList<int>>("percents");
        QTest::addColumn<int>("maxPercent");
        // The smallest pack gives 100 chips for a price of 1. At that rate 4 buys 400, so the 500
        // pack has a bonus of 100, or 20 percent of its own count; the 900 pack has 900 - 700 =
        // 200, or 22 percent with the fraction cut off.
        QTest::newRow("the worked example") << QList<double>{4000, 1000, 7000} << QList<int>{500, 100, 900}
                                            << QList<int>{100, 0, 200} << QList<int>{20, 0, 22} << 22;
        // With a base price of 0 there is no rate to compare with, so the 500 pack gets bonus 0
        // and no division by zero takes place.
        QTest::newRow("a base price of 0") << QList<double>{0, 4000} << QList<int>{100, 500} << QList<int>{0, 0}
                                           << QList<int>{0, 0} << 0;
        // The base is the pack with the lowest count, not the lowest price: here the one with 0
        // chips. Against it the whole 100 of the other pack is bonus, 100 percent, while the base
        // itself stays at 0 percent.
        QTest::newRow("a base pack of count 0") << QList<double>{1000, 2000} << QList<int>{100, 0}
                                                << QList<int>{100, 0} << QList<int>{100, 0} << 100;
        // At 200 chips for 2, a price of 5 should buy 500, so a 300 pack comes out at -200. Its
        // percent is -200 / 300 cut towards zero, -66, and the maximum stays at 0 instead of going
        // negative.
        QTest::newRow("bonuses below the base") << QList<double>{2000, 5000} << QList<int>{200, 300}
                                                << QList<int>{0, -200} << QList<int>{0, -66} << 0;
    }

    void chipsBonusesAgainstTheSmallestPack()
    {
        QFETCH(QList<double>, prices);
        QFETCH(QList<int>, counts);
        QFETCH(QList<int>, bonuses);
        QFETCH(QList<int>, percents);
        QList<Entry> entries;
        // The sent chipsBonus of 999 and percent of 0.99 are decoys: within the bonus set the
        // calculated values must replace them.
        for (int i = 0; i < prices.size(); ++i)
            entries.append({i + 1, Product::TYPE_CHIPS, prices[i], counts[i], Product::CURRENCY_REAL,
                            QJsonObject{{"chipsBonus", 999}, {"percent", 0.99}}});
        setProducts(entries);
        for (int i = 0; i < prices.size(); ++i) {
            // A pack whose shown price is below 1 is in no list, but it still counts as the base.
            if (prices[i] / 1000 < 1) {
                QCOMPARE(product(i + 1), nullptr);
                continue;
            }
            QVERIFY(product(i + 1));
            QCOMPARE(product(i + 1)->price(), prices[i] / 1000);
            QCOMPARE(product(i + 1)->chipsBonus(), bonuses[i]);
            QCOMPARE(product(i + 1)->percent(), percents[i]);
        }
        QTEST(products()->maxPercent(), "maxPercent");
    }

    // The first six entries are counted whatever their type, so the gift in front uses up a place
    // and the bonus set ends with id 6. Entry 7 and those after it keep their values as sent.
    void onlyTheFirstSixEntriesFormTheBonusSet()
    {
        setProducts({{1, Product::TYPE_GIFT, 5, 1},
                     {2, Product::TYPE_CHIPS, 1000, 100},
                     {3, Product::TYPE_CHIPS, 2000, 300},
                     {4, Product::TYPE_CHIPS, 3000, 400},
                     {5, Product::TYPE_CHIPS, 4000, 500},
                     {6, Product::TYPE_CHIPS, 5000, 600},
                     {7, Product::TYPE_CHIPS, 6000, 800, Product::CURRENCY_REAL, QJsonObject{{"chipsBonus", 55}, {"percent", 0.29}}},
                     {8, Product::TYPE_CHIPS, 7000, 900},
                     {9, Product::TYPE_CHIPS, 9000, 2000}});
        // Base is id 2 with 100 chips for 1, so id 3 has 300 - 2 * 100 = 100, and 100 of 300 is 33
        // percent.
        QCOMPARE(product(3)->chipsBonus(), 100);
        QCOMPARE(product(3)->percent(), 33);
        // Outside the set the price is not divided by 1000, the sent bonus is kept, and the sent
        // fraction 0.29 is shown as 29.
        QCOMPARE(product(7)->price(), 6000.0);
        QCOMPARE(product(7)->chipsBonus(), 55);
        QCOMPARE(product(7)->percent(), 29);
        // Without sent values an entry outside the set has no bonus at all, though 900 chips are
        // more than the base.
        QCOMPARE(product(8)->chipsBonus(), 0);
        QCOMPARE(product(8)->percent(), 0);
        // The chips list ends after six packs: ids 8 and 9 are chips too, but are found in the
        // full list alone.
        QCOMPARE(ids(products()->acChips()), (QList<int>{2, 3, 4, 5, 6, 7}));
        QCOMPARE(ids(products()->acAll()), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        QCOMPARE(ids(products()->acGift()), QList<int>{1});
        QCOMPARE(products()->maxPercent(), 33);
    }

    // Type 9 belongs to none of the three typed lists, yet id 4 must still appear in the full one.
    void listsKeepTheServersOrderByType()
    {
        setProducts({{1, Product::TYPE_VIP, 3000, 1},
                     {2, Product::TYPE_CHIPS, 2000, 300},
                     {3, Product::TYPE_GIFT, 10, 1, Product::CURRENCY_CHIPS},
                     {4, 9, 10, 1},
                     {5, Product::TYPE_CHIPS, 1000, 100},
                     {6, Product::TYPE_VIP, 40, 1, Product::CURRENCY_CHIPS},
                     {7, Product::TYPE_GIFT, 20, 1, Product::CURRENCY_CHIPS}});
        QCOMPARE(ids(products()->acAll()), (QList<int>{1, 2, 3, 4, 5, 6, 7}));
        QCOMPARE(ids(products()->acChips()), (QList<int>{2, 5}));
        QCOMPARE(ids(products()->acVIP()), (QList<int>{1, 6}));
        QCOMPARE(ids(products()->acGift()), (QList<int>{3, 7}));
        // Division by 1000 depends on the currency as well: the VIP sold for real money goes from
        // 3000 to 3, the one priced in chips stays at 40.
        QCOMPARE(product(1)->price(), 3.0);
        QCOMPARE(product(6)->price(), 40.0);
        QCOMPARE(product(3)->price(), 10.0);
        // The base is id 5, which comes after id 2 in the list, so the base has to be found before
        // bonuses are worked out: 300 - 2 * 100 = 100.
        QCOMPARE(product(2)->chipsBonus(), 100);
    }

    // This profile is a mobile one: a price below 1 drops the product from every list.
    void theMobileFilterDropsCheapProducts()
    {
        setProducts({{1, Product::TYPE_CHIPS, 500, 50},
                     {2, Product::TYPE_CHIPS, 2000, 300},
                     {3, Product::TYPE_GIFT, 0.5, 1, Product::CURRENCY_CHIPS},
                     {4, Product::TYPE_VIP, 0.5, 1, Product::CURRENCY_CHIPS},
                     {5, Product::TYPE_VIP, 500, 1},
                     {6, Product::TYPE_GIFT, 3, 1, Product::CURRENCY_CHIPS}});
        QCOMPARE(ids(products()->acAll()), (QList<int>{2, 5, 6}));
        QCOMPARE(ids(products()->acChips()), QList<int>{2});
        QCOMPARE(ids(products()->acVIP()), QList<int>{5});
        QCOMPARE(ids(products()->acGift()), QList<int>{6});
        // The dropped 50-chip pack is still the base: 300 - 2 / 0.5 * 50 = 100.
        QCOMPARE(product(2)->chipsBonus(), 100);
        // Id 5 stays in the lists with a shown price of 0.5, as it was sent as 500; the chips pack
        // sent with the same 500 is gone.
        QCOMPARE(product(5)->price(), 0.5);
        QCOMPARE(product(1), nullptr);
    }

    // A new push builds new Product objects even for identical data, so pointers and values set on
    // the old ones, such as the Android id, do not carry over.
    void aRebuildReplacesTheProducts()
    {
        setProducts({{1, Product::TYPE_CHIPS, 1000, 100}});
        QPointer<Product> old = product(1);
        old->setAndroidId(QStringLiteral("com.qorvex.tw.vorn.1"));
        QCOMPARE(products()->getProductByAndroidId(QStringLiteral("com.qorvex.tw.vorn.1")), old.data());
        QCOMPARE(products()->getProductByAndroidId(QStringLiteral("com.qorvex.tw.vorn.2")), nullptr);
        setProducts({{1, Product::TYPE_CHIPS, 1000, 100}});
        // The old object is still alive here, its deletion being deferred, so the new one cannot
        // have the same address by chance.
        QVERIFY(product(1) != old.data());
        QCOMPARE(products()->getProductByAndroidId(QStringLiteral("com.qorvex.tw.vorn.1")), nullptr);
        // The rebuilt product has had no Android id set, and an empty search must not match it.
        QCOMPARE(products()->getProductByAndroidId(QString()), nullptr);
        QCOMPARE(product(99), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // QPointer turns null when its object is destroyed, which proves the replaced product was
        // released.
        QVERIFY(old.isNull());
    }

    // The calls for a real-money product and for an unknown id must send nothing. They come before
    // the valid one, so a message from either would already be counted when the third arrives.
    void profileBuysOnlyChipsPricedProducts()
    {
        setProducts({{4, Product::TYPE_CHIPS, 1000, 100, Product::CURRENCY_CHIPS},
                      {6, Product::TYPE_CHIPS, 2000, 300, Product::CURRENCY_REAL}});
        const qsizetype sent = _server.receivedMessages(QStringLiteral("buy")).size();
        tidewarden::getInstance()->buy(6);
        tidewarden::getInstance()->buy(99);
        tidewarden::getInstance()->buy(4);
        QVERIFY(QTest::qWaitFor([&] { return _server.receivedMessages(QStringLiteral("buy")).size() == sent + 1; }, 3000));
        // A second round trip gives any surplus message time to arrive before the count is checked
        // again.
        QVERIFY(syncWithClient(_server));
        QCOMPARE(_server.receivedMessages(QStringLiteral("buy")).size(), sent + 1);
        QCOMPARE(_server.receivedMessages(QStringLiteral("buy")).last().value("params").toArray(), QJsonArray{4});
    }

    void buySendsTheProductWithoutAProfileHook()
    {
        ProfileHook<void(int)>& buy = TidewardenProfile::getInstance()->hooks().buy;
        // The hook is a member of the shared profile, so a copy is kept and put back at the end
        // for later tests.
        const ProfileHook<void(int)> profileBuy = buy;
        buy.clear();
        setProducts({{4, Product::TYPE_CHIPS, 1000, 100, Product::CURRENCY_CHIPS}});
        products()->buy(product(4));
        QVERIFY(_server.waitForMethod(QStringLiteral("buy")));
        QCOMPARE(_server.receivedMessages(QStringLiteral("buy")).last().value("params").toArray(), QJsonArray{4});
        buy = profileBuy;
    }

    void buyGoesThroughTheProfileHookWhenThereIsOne()
    {
        setProducts({{4, Product::TYPE_CHIPS, 1000, 100}});
        QVariantList hookArguments;
        ProfileHook<void(int)>& buy = TidewardenProfile::getInstance()->hooks().buy;
        const ProfileHook<void(int)> profileBuy = buy;
        buy.set([&](int productId) { hookArguments << productId; });
        const qsizetype sent = _server.receivedMessages(QStringLiteral("buy")).size();
        products()->buy(product(4));
        // Put back before the checks, because a failing check returns at once and would leave a
        // lambda in the profile that refers to a local list.
        buy = profileBuy;
        QCOMPARE(hookArguments, QVariantList{4});
        QVERIFY(syncWithClient(_server));
        // An unchanged count shows that the hook replaces the server call and is not an addition
        // to it.
        QCOMPARE(_server.receivedMessages(QStringLiteral("buy")).size(), sent);
    }

    void theBuyAnswerKeepsThePurchaseIdOfARealMoneyProduct_data()
    {
        QTest::addColumn<int>("currency");
        QTest::addColumn<bool>("error");
        QTest::addColumn<QVariant>("purchaseId");
        QTest::newRow("real money") << int(Product::CURRENCY_REAL) << false << QVariant(31);
        QTest::newRow("chips") << int(Product::CURRENCY_CHIPS) << false << QVariant();
        QTest::newRow("an error") << int(Product::CURRENCY_REAL) << true << QVariant();
    }

    void theBuyAnswerKeepsThePurchaseIdOfARealMoneyProduct()
    {
        QFETCH(int, currency);
        QFETCH(bool, error);
        setProducts({{5, Product::TYPE_VIP, 3000, 1, currency}});
        const qsizetype sent = _server.receivedMessages(QStringLiteral("buy")).size();
        // Calls the server method directly, past the catalogue and the profile hook, so the
        // real-money row reaches the wire and its answer can be tested.
        SSocketHTTP::getInstance()->call(QStringLiteral("buy"), QJsonArray{5});
        QTRY_COMPARE(_server.receivedMessages(QStringLiteral("buy")).size(), sent + 1);
        const int id = _server.receivedMessages(QStringLiteral("buy")).last().value("id").toInt();
        if (error)
            _server.answerError(id, 500, QStringLiteral("no"));
        else
            _server.answer(id, 31);
        // The client has to have processed the answer first; otherwise the two rows that expect no
        // purchase id would pass without testing anything.
        QVERIFY(syncWithClient(_server));
        QFETCH(QVariant, purchaseId);
        QCOMPARE(product(5)->purchaseId().isValid(), purchaseId.isValid());
        if (purchaseId.isValid())
            QCOMPARE(product(5)->purchaseId().toInt(), purchaseId.toInt());
    }

    void purchasesAreConfirmedOnce_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("picture");
        QTest::newRow("chips") << "chipsPurchased" << "MCChipIcon";
        QTest::newRow("VIP") << "vipPurchased" << "MCVipBigger";
    }

    // The first parameter is the notification id and the sixth the description as JSON text.
    // Sending the same id again must not queue a second dialog.
    void purchasesAreConfirmedOnce()
    {
        QFETCH(QString, method);
        const int id = ++_nextNotificationId;
        const QJsonArray params{id, 0, 0, 0, 0, R"({"en_US":"500 chips"})"};
        QVERIFY(pushAndSync(_server, method, params));
        QCOMPARE(SPopUps::getInstance()->length(), 1);
        auto* dialog = qobject_cast<GroupPopUp*>(SPopUps::getInstance()->queued().first());
        QVERIFY(dialog);
        // Takes the expected text through the same locale lookup, so the check holds whichever
        // language is active.
        const QString description = SLocals::getInstance()->getFromJSON(params.at(5).toString()).toString();
        QCOMPARE(dialog->text(), QStringLiteral("You purchased ") + description);
        QCOMPARE(dialog->title(), QStringLiteral("Purchase"));
        QCOMPARE(dialog->labelOk(), QStringLiteral("Ok"));
        QVERIFY(dialog->okOnly());
        QCOMPARE(dialog->notificationId(), id);
        QTEST(dialog->imageLeft()->objectName(), "picture");

        QVERIFY(pushAndSync(_server, method, params));
        QCOMPARE(SPopUps::getInstance()->length(), 1);
    }

    // The refusal has to come before any change: the selected tab is still 1 afterwards and no
    // shop is queued.
    void showShopRefusesATabAbove2()
    {
        products()->setSelectedIndexTab(1);
        try {
            products()->showShop(3);
            QFAIL("no error");
        } catch (const std::logic_error& e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("SProducts.showShop(); tabIndex > 2; tabIndex : 3"));
        }
        QCOMPARE(products()->selectedIndexTab(), 1);
        QCOMPARE(SPopUps::getInstance()->length(), 0);
    }

    void showShopPushesANewShopEveryTimeAndKeepsTheTabOnMinus1()
    {
        products()->showShop(1);
        QCOMPARE(products()->selectedIndexTab(), 1);
        // Called without arguments, the tab index is -1, which means the current tab is kept.
        products()->showShop();
        QCOMPARE(products()->selectedIndexTab(), 1);
        const QList<QObject*> queued = SPopUps::getInstance()->queued();
        QCOMPARE(queued.size(), 2);
        QVERIFY(CC::GroupShop.isInstance(queued.at(0)));
        QVERIFY(CC::GroupShop.isInstance(queued.at(1)));
        QVERIFY(queued.at(0) != queued.at(1));
        QCOMPARE(static_cast<GroupShop*>(queued.at(0))->selectedIndexTab(), int(SProducts::TAB_VIP));
    }

    void anotherPlayerIsTheOnlyGiftRecipient()
    {
        // A friend is present on purpose, to show that the given player takes the place of the
        // friends. The player records have the test object as parent, so they stay alive while
        // slots still point to them.
        putFriend(0, new UserInfoGorm(21, QStringLiteral("Friend"), {}, {}, this));
        auto* other = new UserInfoGorm(30, QStringLiteral("Other"), {}, {}, this);
        other->setVip(true);
        products()->showShop(2, other);
        ObjectListModel* strip = products()->acTopItems();
        QCOMPARE(strip->count(), SProducts::USERS_GIFTS);
        auto* first = strip->at<TopItem>(0);
        QCOMPARE(first->userInfo(), other);
        QVERIFY(first->vip());
        QCOMPARE(products()->selectedTopItem(), first);
        // The strip keeps its full length; the places behind the recipient are empty items, not
        // missing ones.
        for (int slot = 1; slot < SProducts::USERS_GIFTS; ++slot)
            QCOMPARE(strip->at<TopItem>(slot)->userInfo(), nullptr);
    }

    void theFriendsAreTheRecipientsOtherwise_data()
    {
        QTest::addColumn<int>("friends");
        QTest::addColumn<bool>("ownRecordGiven");
        QTest::addColumn<int>("length");
        // The length is the larger of 5 and the number of friends: 0 and 2 friends are padded to
        // 5, and 7 friends give 7.
        QTest::newRow("no friends") << 0 << false << 5;
        QTest::newRow("two friends, own record given") << 2 << true << 5;
        QTest::newRow("seven friends") << 7 << false << 7;
    }

    void theFriendsAreTheRecipientsOtherwise()
    {
        QFETCH(int, friends);
        QFETCH(bool, ownRecordGiven);
        UserInfoGorm* own = SLobby::getInstance()->userInfo();
        QList<TopItem*> friendSlots;
        // The player's own record takes the first slot and must be left out of the recipients, so
        // the friends start at slot 1.
        putFriend(0, own);
        for (int i = 0; i < friends; ++i)
            friendSlots.append(putFriend(i + 1, new UserInfoGorm(40 + i, QStringLiteral("F%1").arg(i), {}, {}, this)));
        ObjectListModel* before = products()->acTopItems();
        // Passing the own record has to act like passing nobody: a gift to oneself is not offered
        // and the friends are shown.
        products()->showShop(2, ownRecordGiven ? own : nullptr);
        ObjectListModel* strip = products()->acTopItems();
        QVERIFY(strip != before);
        QTEST(strip->count(), "length");
        // Compares pointers: the strip holds the very TopItem objects of the friends list, not
        // copies.
        for (int i = 0; i < friends; ++i)
            QCOMPARE(strip->get(i), friendSlots[i]);
        for (int i = friends; i < strip->count(); ++i)
            QCOMPARE(strip->at<TopItem>(i)->userInfo(), nullptr);
        QCOMPARE(products()->selectedTopItem(), nullptr);
    }
};

QTEST_MAIN(TestProducts)
#include "tst_products.moc"
