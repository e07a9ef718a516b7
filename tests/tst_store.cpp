#include "EnglishTexts.h"
#include "FakeServer.h"

#include "StoreFlow.h"
#include "components/CC.h"
#include "components/popups/GroupPopUp.h"
#include "components/popups/SPopUps.h"
#include "components/shop/GroupShop.h"
#include "components/shop/SProducts.h"
#include "connections/servers/Product.h"
#include "global/LocalStore.h"
#include "lobby/SLobby.h"
#include "logs/SLogs.h"
#include "platform/Clock.h"
#include "platform/LocalAdNetwork.h"
#include "platform/LocalAttribution.h"
#include "platform/LocalStoreBilling.h"
#include "sockets/SSocketHTTP.h"
#include "TidewardenProfile.h"
#include "tidewarden.h"
#include "userinfo/UserInfoGorm.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace {
// Given to the flow as the store's public key and used again to recompute the expected signature,
// so both sides must use this one constant.
const QString KEY = QStringLiteral("test-store-key");

// Builds one entry of the setProducts message. Real-money prices are in thousandths: 3990 becomes
// 3.99 in the payment info, and 1990 becomes a revenue of 199 hundredths. The description is
// itself JSON text keyed by locale.
QJsonObject product(int id, int type, double price, int count, int currency)
{
    return {{"id", id}, {"type", type}, {"price", price}, {"count", count}, {"currency", currency},
            {"description", R"({"en_EN":"Pack","en_US":"Pack"})"}, {"iconURI", "http://127.0.0.1/p.png"}};
}
}

// The store purchase flow of the profile against a scripted store, ad networks and attribution,
// with the game server a real peer.
class TestStore : public QObject
{
    Q_OBJECT

private:
    FakeServer _server;
    // Shared by sync() and flush() and only ever incremented, so a number left from an earlier
    // wait can't satisfy a later one.
    int _marker = 0;
    // The last marker the client received, written by the listener that initTestCase registers.
    int _seen = 0;
    // These four point to the objects of the latest startFlow(). A test that calls it again reads
    // new objects, whose record of asks starts empty.
    LocalStoreBilling* _billing = nullptr;
    LocalAdNetwork* _firstAd = nullptr;
    LocalAdNetwork* _fallbackAd = nullptr;
    LocalAttribution* _attribution = nullptr;

    StoreFlow* flow() { return tidewarden::getInstance()->storeFlow(); }

    // Waits until the client has handled everything the server pushed before. Messages on one
    // connection keep their order, so once the numbered marker is seen, the earlier ones have been
    // delivered. It is the opposite direction of flush().
    void sync()
    {
        const int marker = ++_marker;
        _server.push(QStringLiteral("testMarker"), QJsonArray{marker});
        QVERIFY(QTest::qWaitFor([&] { return _seen == marker; }, 3000));
    }

    // Everything the client sent has reached the server.
    void flush()
    {
        SSocketHTTP::getInstance()->call(QStringLiteral("testFlush"), QJsonArray{++_marker});
        QVERIFY(QTest::qWaitFor([&] {
            const QList<QJsonObject> flushes = _server.receivedMessages(QStringLiteral("testFlush"));
            // The emptiness test must come first, as last() needs an element. Comparing with the
            // current marker rejects flushes from earlier calls.
            return !flushes.isEmpty() && flushes.last().value("params").toArray().at(0).toInt() == _marker;
        }, 3000));
    }

    // The store's reports come on later turns of the event loop, each on the clock.
    void letStoreReport()
    {
        // Advancing by 0 runs what is due without moving time, so the advert gap isn't shortened.
        // Several rounds are needed because one report leads to the next ask: purchase, then
        // inventory, then consume.
        for (int step = 0; step < 10; ++step)
            Clock::get()->advance(0);
    }

    // Signs the client in, for the first time or again after a disconnection, and returns once the
    // client counts itself authenticated.
    void authenticate()
    {
        SSocketHTTP* socket = SSocketHTTP::getInstance();
        // On a second sign-in the log already holds an old auth request. Waiting for the count to
        // grow keeps the answer below from going to that old id.
        const qsizetype before = _server.receivedMessages(QStringLiteral("auth")).size();
        socket->connectAndAuth(QString(), QStringLiteral("127.0.0.1"), _server.tcpPort());
        QVERIFY(QTest::qWaitFor([&] { return _server.receivedMessages(QStringLiteral("auth")).size() > before; }, 3000));
        _server.answer(_server.receivedMessages(QStringLiteral("auth")).last().value("id").toInt(),
                       QJsonObject{{"userId", 1234567}, {"authToken", "token-1"}});
        QVERIFY(QTest::qWaitFor([socket] { return socket->connectedAndAuth(); }, 3000));
    }

    // Id of the newest androidBuy call, needed to answer it. At least one must have been received.
    // A resent receipt is a new call, so the id has to be read after the resend.
    int lastAndroidBuyId() const
    {
        return _server.receivedMessages(QStringLiteral("androidBuy")).last().value("id").toInt();
    }

    // The parameters of each androidBuy received so far, in order of arrival: the receipt's JSON
    // text, then its signature.
    QList<QJsonArray> androidBuys() const
    {
        QList<QJsonArray> result;
        for (const QJsonObject& message : _server.receivedMessages(QStringLiteral("androidBuy")))
            result.append(message.value("params").toArray());
        return result;
    }

    // A fresh store, networks and attribution, started as at the application's creation.
    void startFlow(const QString& mode = QStringLiteral("ok"))
    {
        _billing = new LocalStoreBilling(mode);
        _firstAd = new LocalAdNetwork();
        _fallbackAd = new LocalAdNetwork(true);
        _attribution = new LocalAttribution();
        // The services are set before start(), because start() is what passes the settings on to
        // them.
        flow()->setBilling(_billing);
        flow()->setAdNetworks(_firstAd, _fallbackAd);
        flow()->setAttribution(_attribution);
        // Only the values the tests check literally are replaced. The advert and attribution keys
        // stay at their defaults, which startHandsTheSettingsToEveryService reads back from the
        // same source.
        ProfileSettings settings = ProfileSettings::defaults();
        settings.storePublicKey = KEY;
        settings.host = QStringLiteral("games.example");
        settings.paymentURL = QStringLiteral("https://pay.games.example/tw/pay/vorn");
        settings.attributionRevenueToken = QStringLiteral("rev123");
        flow()->start(settings);
        // Lets the billing's answer to the start arrive, so that shopEnabled() is settled when the
        // test begins.
        letStoreReport();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(chooseEnglish(_server));
        // Comes before any flow is started, so that the timers the tests measure run on the manual
        // clock.
        Clock::get()->useManual();
        LocalStore::getInstance()->clearForTests();
        CC::GroupPopUp.setClass<GroupPopUp>();
        CC::GroupShop.setClass<GroupShop>();
        // Called only so that the instance exists before setProducts is pushed below.
        SProducts::getInstance();
        SSocketHTTP::getInstance()->addListener(QStringLiteral("testMarker"), this,
                                                [this](const SocketEvent& e) { _seen = e.params.toArray().at(0).toInt(); });
        authenticate();
        // Products 7 and 8 are chips for real money, 9 is VIP paid in chips and 12 is VIP for real
        // money. The currency decides whether a purchase goes to the store or to the game server.
        _server.push(QStringLiteral("setProducts"),
                     QJsonArray{product(7, Product::TYPE_CHIPS, 1990, 10000, Product::CURRENCY_REAL),
                                product(8, Product::TYPE_CHIPS, 3990, 25000, Product::CURRENCY_REAL),
                                product(9, Product::TYPE_VIP, 5000, 1, Product::CURRENCY_CHIPS),
                                product(12, Product::TYPE_VIP, 2990, 7, Product::CURRENCY_REAL)});
        // The tests look products up by id, so the list must have been handled before the first
        // one runs.
        sync();
    }

    // Qt Test runs this before each test and each data row.
    void init()
    {
        SPopUps::getInstance()->removeAll();
        // Lets the pause that follows a removal run out, so it can't delay a dialog in the coming
        // test.
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);
        // The VIP status changes the store item id, and most tests expect the id without the
        // ".vip" ending.
        SLobby::getInstance()->userInfo()->setVip(false);
        // This server answers no receipt unless a test says so: none may wait from an earlier test.
        LocalStore::getInstance()->setValue(StoreFlow::KEPT_RECEIPTS, QVariant());
        startFlow();
    }

    void startHandsTheSettingsToEveryService()
    {
        QCOMPARE(_billing->asked(), QStringList{"start"});
        QCOMPARE(_fallbackAd->asked().first(), QStringLiteral("start %1 %2").arg(ProfileSettings::defaults().fallbackAdAppId,
                                                                                ProfileSettings::defaults().fallbackAdAppSignature));
        // The lists are compared whole, so one extra or missing ask fails the test. The first
        // network is also asked to preload.
        QCOMPARE(_firstAd->asked(), (QStringList{"start " + ProfileSettings::defaults().adPublisherKey, "preload"}));
        QCOMPARE(_attribution->asked(),
                 QStringList{"launch " + ProfileSettings::defaults().attributionAppToken + " production info unbuffered"});
        QVERIFY(flow()->shopEnabled());
    }

    void aDeviceWithoutBillingKeepsTheShopLabelDisabledSilently()
    {
        // Replaces the flow state that init() has just set up with "ok".
        startFlow(QStringLiteral("none"));
        QVERIFY(_billing->asked().isEmpty());
        QVERIFY(!flow()->shopEnabled());
        QCOMPARE(SPopUps::getInstance()->length(), 0);
    }

    void aServiceNotSupportedDisablesTheLabelAndSaysSo()
    {
        startFlow(QStringLiteral("refuse"));
        QVERIFY(!flow()->shopEnabled());
        // value(0) gives null on an empty queue and qobject_cast passes null through, so a missing
        // dialog fails the next check instead of crashing.
        auto* dialog = qobject_cast<GroupPopUp*>(SPopUps::getInstance()->queued().value(0));
        QVERIFY(dialog);
        QCOMPARE(dialog->text(), QStringLiteral("Purchased are not supported on your device"));
    }

    void theStoreItemIdFollowsTheVipStatus_data()
    {
        QTest::addColumn<bool>("vip");
        QTest::addColumn<QString>("item");
        QTest::newRow("VIP") << true << "purchase com.qorvex.tw.vorn.7.vip";
        QTest::newRow("not VIP") << false << "purchase com.qorvex.tw.vorn.7";
    }

    void theStoreItemIdFollowsTheVipStatus()
    {
        QFETCH(bool, vip);
        SLobby::getInstance()->userInfo()->setVip(vip);
        TidewardenProfile::getInstance()->hooks().buy(7);
        QTEST(_billing->asked().last(), "item");
        QFETCH(QString, item);
        // The id asked of the billing must also equal the product's own androidId(), so the two
        // can't drift apart. For product 7 with VIP, both end in "7.vip".
        QCOMPARE(item, "purchase " + SProducts::getInstance()->getProductById(7)->androidId());
    }

    void aChipsPricedProductGoesToTheServerAndLeavesTheShopOpen()
    {
        SProducts::getInstance()->showShop(1);
        const qsizetype sent = _server.receivedMessages(QStringLiteral("buy")).size();
        TidewardenProfile::getInstance()->hooks().buy(9);
        QVERIFY(QTest::qWaitFor([&] { return _server.receivedMessages(QStringLiteral("buy")).size() == sent + 1; }, 3000));
        QCOMPARE(_server.receivedMessages(QStringLiteral("buy")).last().value("params").toArray(), QJsonArray{9});
        // The billing was asked for nothing beyond its start: a chips price never reaches the
        // store.
        QCOMPARE(_billing->asked(), QStringList{"start"});
        QVERIFY(SPopUps::getInstance()->hasClass(CC::GroupShop));
    }

    void aRealMoneyPurchaseRemovesEveryShopAtOnce()
    {
        SProducts::getInstance()->showShop(0);
        SProducts::getInstance()->showShop(1);
        TidewardenProfile::getInstance()->hooks().buy(8);
        // Checked without letStoreReport(), so the shops must go within buy() itself, before the
        // store has reported anything.
        QVERIFY(!SPopUps::getInstance()->hasClass(CC::GroupShop));
    }

    void aPurchaseIsConsumedAndItsReceiptSentWithItsRevenue()
    {
        TidewardenProfile::getInstance()->hooks().buy(7);
        letStoreReport();
        // The order matters: the item is consumed only after the inventory has been read.
        QCOMPARE(_billing->asked(), (QStringList{"start", "purchase com.qorvex.tw.vorn.7", "inventory",
                                                 "consume com.qorvex.tw.vorn.7"}));
        QCOMPARE(_attribution->asked().last(), QStringLiteral("revenue 199 rev123"));
        QVERIFY(QTest::qWaitFor([&] { return !androidBuys().isEmpty(); }, 3000));
        const QJsonArray receipt = androidBuys().last();
        QCOMPARE(QJsonDocument::fromJson(receipt.at(0).toString().toUtf8()).object().value("productId").toString(),
                 QStringLiteral("com.qorvex.tw.vorn.7"));
        // The signature covers the exact receipt text, so the flow must forward that text
        // unchanged; parsing and writing it again could break the match.
        QCOMPARE(receipt.at(1).toString(), LocalStoreBilling::sign(receipt.at(0).toString(), KEY));
        QVERIFY(!flow()->isMarked(QStringLiteral("com.qorvex.tw.vorn.7")));
    }

    // An item paid earlier and never consumed makes the next purchase of it fail; both marked
    // items are consumed then, each with its own receipt.
    void anInventoryWithTwoMarkedItemsSendsTwoReceipts()
    {
        _billing->own(QStringLiteral("com.qorvex.tw.vorn.8"));
        flush();
        const qsizetype before = androidBuys().size();
        // Item 8 is already owned, so this purchase fails but leaves the item marked. The purchase
        // of 7 succeeds, and both are then found in the inventory.
        TidewardenProfile::getInstance()->hooks().buy(8);
        TidewardenProfile::getInstance()->hooks().buy(7);
        letStoreReport();
        const QStringList consumed = _billing->asked().filter(QStringLiteral("consume"));
        // Compared as sets, since the order of the two consumptions isn't part of the rule.
        QCOMPARE(QSet<QString>(consumed.begin(), consumed.end()),
                 (QSet<QString>{"consume com.qorvex.tw.vorn.8", "consume com.qorvex.tw.vorn.7"}));
        QVERIFY(QTest::qWaitFor([&] { return androidBuys().size() == before + 2; }, 3000));
        // Reaching two doesn't show that no third follows. After the flush, anything sent earlier
        // has arrived, so the count is final.
        flush();
        QCOMPARE(androidBuys().size(), before + 2);
        QVERIFY(_billing->ownedItemIds().isEmpty());
        // Only item 7 was bought successfully here, so only its revenue is reported, although both
        // items send a receipt.
        QCOMPARE(_attribution->asked().filter(QStringLiteral("revenue")), QStringList{"revenue 199 rev123"});
    }

    void aFailedConsumptionSendsNothingAndClearsTheMark()
    {
        _billing->setConsumeFails(true);
        flush();
        const qsizetype before = androidBuys().size();
        TidewardenProfile::getInstance()->hooks().buy(7);
        letStoreReport();
        QVERIFY(!flow()->isMarked(QStringLiteral("com.qorvex.tw.vorn.7")));
        // A message that must not come can't be waited for; the flush marks the point by which it
        // would have arrived.
        flush();
        QCOMPARE(androidBuys().size(), before);
    }

    void theLogCarriesNeitherTokenNorSignature()
    {
        // Lowered so that debug lines are captured too, and put back to INFO after the purchase.
        SLogs::getInstance()->setLevel(int(LogLevel::DEBUG));
        QStringList lines;
        auto connection = connect(SLogs::getInstance(), &SLogs::logged, this, [&](int, const QString& text) { lines.append(text); });
        TidewardenProfile::getInstance()->hooks().buy(7);
        letStoreReport();
        disconnect(connection);
        SLogs::getInstance()->setLevel(int(LogLevel::INFO));
        QCOMPARE(lines.filter(QStringLiteral("androidBuy")).size(), 3);
        QVERIFY(lines.filter(QStringLiteral("androidBuyConsumeSuceeded")).size() == 1);
        const QJsonArray receipt = androidBuys().last();
        const QString token = QJsonDocument::fromJson(receipt.at(0).toString().toUtf8()).object().value("purchaseToken").toString();
        QVERIFY(!token.isEmpty());
        for (const QString& line : lines) {
            QVERIFY2(!line.contains(token), qPrintable(line));
            QVERIFY2(!line.contains(receipt.at(1).toString()), qPrintable(line));
        }
    }

    // A receipt made while the connection is down waits in the local store and goes out after
    // the next authentication, once.
    void aReceiptMadeOffLineIsSentAfterTheNextSignIn()
    {
        flush();
        TidewardenProfile::getInstance()->hooks().buy(8);
        // Cut after the purchase is asked for but before the store reports, so the receipt is made
        // with no connection to send it on.
        _server.disconnectClient();
        QVERIFY(QTest::qWaitFor([] { return !SSocketHTTP::getInstance()->connectedAndAuth(); }, 3000));
        const qsizetype before = androidBuys().size();
        letStoreReport();
        const QList<QStringList> kept = flow()->keptReceipts();
        QCOMPARE(kept.size(), 1);
        authenticate();
        QVERIFY(QTest::qWaitFor([&] { return androidBuys().size() == before + 1; }, 3000));
        QCOMPARE(androidBuys().last(), QJsonArray::fromStringList(kept.first()));
        // The answer, not the sending, is what removes the receipt from the kept ones.
        _server.answer(lastAndroidBuyId(), true);
        QVERIFY(QTest::qWaitFor([this] { return flow()->keptReceipts().isEmpty(); }, 3000));
        _server.disconnectClient();
        QVERIFY(QTest::qWaitFor([] { return !SSocketHTTP::getInstance()->connectedAndAuth(); }, 3000));
        authenticate();
        flush();
        QCOMPARE(androidBuys().size(), before + 1);
    }

    void aReceiptGoesOutAfterEachSignInUntilTheServerAnswers_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("credited") << false;
        QTest::newRow("refused") << true;
    }

    // The connection dies with the receipt sent and its answer not yet come: it may never have
    // reached the server, so it goes out again after the next sign-in. Once answered, credited or
    // refused, it is sent no more.
    void aReceiptGoesOutAfterEachSignInUntilTheServerAnswers()
    {
        QFETCH(bool, refused);
        flush();
        const qsizetype before = androidBuys().size();
        TidewardenProfile::getInstance()->hooks().buy(7);
        letStoreReport();
        QVERIFY(QTest::qWaitFor([&] { return androidBuys().size() == before + 1; }, 3000));
        const QJsonArray receipt = androidBuys().last();
        // The receipt is kept while its answer is outstanding, as a pair of text and signature.
        QCOMPARE(flow()->keptReceipts(), (QList<QStringList>{{receipt.at(0).toString(), receipt.at(1).toString()}}));
        for (int signIn = 0; signIn < 2; ++signIn) {
            _server.disconnectClient();
            QVERIFY(QTest::qWaitFor([] { return !SSocketHTTP::getInstance()->connectedAndAuth(); }, 3000));
            authenticate();
            // One send came before the loop, so the first sign-in brings the count to before + 2
            // and the second to before + 3. The last check expects before + 3 again, as the
            // sign-in after the answer adds none.
            QVERIFY(QTest::qWaitFor([&] { return androidBuys().size() == before + 2 + signIn; }, 3000));
            QCOMPARE(androidBuys().last(), receipt);
        }
        if (refused)
            _server.answerError(lastAndroidBuyId(), 403, QStringLiteral("Wrong receipt"));
        else
            _server.answer(lastAndroidBuyId(), true);
        QVERIFY(QTest::qWaitFor([this] { return flow()->keptReceipts().isEmpty(); }, 3000));
        _server.disconnectClient();
        QVERIFY(QTest::qWaitFor([] { return !SSocketHTTP::getInstance()->connectedAndAuth(); }, 3000));
        authenticate();
        flush();
        QCOMPARE(androidBuys().size(), before + 3);
        // A refusal is settled quietly too: no dialog is queued in either row.
        QCOMPARE(SPopUps::getInstance()->length(), 0);
    }

    void adsArePacedByTenSeconds_data()
    {
        QTest::addColumn<int>("gapMs");
        QTest::addColumn<int>("shown");
        QTest::newRow("5 s apart") << 5000 << 1;
        QTest::newRow("11 s apart") << 11000 << 2;
    }

    void adsArePacedByTenSeconds()
    {
        QFETCH(int, gapMs);
        // Lets a gap left by an earlier test run out, since otherwise the first advert could be
        // held back.
        Clock::get()->advance(StoreFlow::AD_GAP_MS);
        TidewardenProfile::getInstance()->hooks().showCrossPromo();
        Clock::get()->advance(gapMs);
        TidewardenProfile::getInstance()->hooks().showCrossPromo();
        // The sum is used because pacing covers both networks together, whichever of them shows
        // the advert.
        QTEST(_fallbackAd->shown() + _firstAd->shown(), "shown");
    }

    void theFallbackShowsWhenTheFirstNetworkHasNoAdvert()
    {
        Clock::get()->advance(StoreFlow::AD_GAP_MS);
        _firstAd->setReady(true);
        TidewardenProfile::getInstance()->hooks().showCrossPromo();
        QCOMPARE(_firstAd->shown(), 1);
        QCOMPARE(_fallbackAd->shown(), 0);
        // Showing used up the first network's only advert, so once the gap has passed the fallback
        // takes the next request.
        Clock::get()->advance(StoreFlow::AD_GAP_MS);
        TidewardenProfile::getInstance()->hooks().showCrossPromo();
        QCOMPARE(_fallbackAd->shown(), 1);
        QVERIFY(flow()->isAdTimerRunning());
        // Pins the boundary: the gap still runs one millisecond before AD_GAP_MS and has ended
        // exactly at it.
        Clock::get()->advance(StoreFlow::AD_GAP_MS - 1);
        QVERIFY(flow()->isAdTimerRunning());
        Clock::get()->advance(1);
        QVERIFY(!flow()->isAdTimerRunning());
    }

    void thePaymentInfoDescribesTheWebPayment()
    {
        Product* pack = SProducts::getInstance()->getProductById(8);
        // The number should come back as productCode, as item_id and as purchase_id in the
        // address, which is built on the paymentURL set in startFlow().
        pack->setPurchaseId(4242);
        const QVariantMap info = TidewardenProfile::getInstance()->hooks().getPaymentInfo(pack);
        QCOMPARE(info.value("title").toString(), QStringLiteral("Pack"));
        QCOMPARE(info.value("desc").toString(), QStringLiteral("Pack"));
        QCOMPARE(info.value("price").toDouble(), 3.99);
        QCOMPARE(info.value("productCode").toInt(), 4242);
        QCOMPARE(info.value("item_id").toInt(), 4242);
        QCOMPARE(info.value("product").toString(),
                 QStringLiteral("https://pay.games.example/tw/pay/vorn?purchase_id=4242&product_name=Pack"));
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included at the end of
// that same file.
QTEST_MAIN(TestStore)
#include "tst_store.moc"
