/*
 * Drives the shop pop-up, its gifts tab and its product rows through the client's own singletons,
 * with a FakeServer at the other end of the socket. The client signs in once and is pushed four
 * products that the tests look up by id; before each test the pop-up queue is emptied and the free
 * gifts are set to 0. A typical test opens a shop through SProducts, advances the manual clock to
 * put it on screen, then clicks something or has the server answer a request. Two kinds of time
 * are in play: pop-ups, tweens and blinking move only with Clock::advance, while socket traffic is
 * awaited in real time.
 */
#include "FakeServer.h"

#include "components/CC.h"
#include "components/popups/GroupPopUp.h"
#include "components/popups/SPopUps.h"
#include "components/shop/GroupShop.h"
#include "components/shop/GroupShopGifts.h"
#include "components/shop/ItemRendererListChips.h"
#include "components/shop/ItemRendererListVIPs.h"
#include "components/shop/SProducts.h"
#include "connections/servers/Product.h"
#include "connections/servers/TopItem.h"
#include "global/ObjectListModel.h"
#include "lobby/SLobby.h"
#include "platform/Clock.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/MovieClip.h"
#include "sockets/Requests.h"
#include "sockets/SSocketHTTP.h"
#include "tidewarden.h"
#include "userinfo/UserInfoGorm.h"

#include <QJsonArray>
#include <QQmlComponent>
#include <QQmlEngine>
#include <memory>
#include <QtTest>

namespace {
// The description is JSON text inside a string, with the language as its key, not a nested object.
QJsonObject entry(int id, int type, double price, int currency)
{
    return {{"id", id}, {"type", type}, {"price", price}, {"count", 1}, {"currency", currency},
            {"description", R"({"en_US":"Thing"})"}, {"iconURI", "http://127.0.0.1/thing.png"}};
}

SProducts* products()
{
    return SProducts::getInstance();
}
}

// The shop pop-up: which answers it hears and when, how it closes, its gifts tab and its rows.
class TestShop : public QObject
{
    Q_OBJECT

private:
    FakeServer _server;
    QQmlEngine _engine;
    // Markers count up from 1, so the initial 0 in _seen matches none of them.
    int _marker = 0;
    int _seen = 0;

    // Pushes a numbered marker behind whatever the server has already sent and waits until the
    // listener from initTestCase stores that number in _seen. Messages on one connection arrive in
    // order, so by then the earlier ones have reached the client too. A fresh number each time
    // keeps an older marker from ending the wait early.
    void sync()
    {
        const int marker = ++_marker;
        _server.push(QStringLiteral("testMarker"), QJsonArray{marker});
        QVERIFY(QTest::qWaitFor([&] { return _seen == marker; }, 3000));
    }

    void emptyPopUps()
    {
        SPopUps::getInstance()->removeAll();
        // Lets the pause that follows a removal run out while the queue is empty, so it doesn't
        // reach into the next test.
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);
    }

    // Lists shops on screen and shops still waiting, in queue order; other pop-ups, such as the
    // alert, are left out.
    QList<GroupShop*> shops()
    {
        QList<GroupShop*> result;
        for (QObject* popUp : SPopUps::getInstance()->queued()) {
            if (auto* shop = qobject_cast<GroupShop*>(popUp))
                result.append(shop);
        }
        return result;
    }

    GroupShop* openShop(int tab = SProducts::TAB_KEEP, UserInfoGorm* user = nullptr)
    {
        products()->showShop(tab, user);
        // Advancing by 0 runs what is already due, and that is what shows the shop; until then it
        // is queued but hears no answers.
        Clock::get()->advance(0);
        // The first shop in the queue, which is the new one only if no other was open; null if
        // there is none.
        return shops().value(0);
    }

    // Sends a request and answers it, with an error code when it is above 0.
    void answer(const QString& method, int errorCode)
    {
        // Counted before the call, so that an earlier request of the same method can't satisfy the
        // wait.
        const qsizetype before = _server.receivedMessages(method).size();
        // The request goes straight to the socket and not through the shop, so a shop reacts to
        // the answer whoever asked.
        SSocketHTTP::getInstance()->call(method, QJsonArray{21, 555});
        QVERIFY(QTest::qWaitFor([&] { return _server.receivedMessages(method).size() > before; }, 3000));
        const int id = _server.receivedMessages(method).last().value("id").toInt();
        errorCode > 0 ? _server.answerError(id, errorCode, QStringLiteral("no")) : _server.answer(id, 1);
        // Returns only after the client has received the answer, so callers can check its effects
        // at once.
        sync();
    }

    // A row made as its view makes it, with a holder for the currency sign.
    template <class Row>
    std::unique_ptr<Row> newRow(const char* type, Product* product)
    {
        QQmlComponent component(&_engine);
        component.setData(QByteArray("import QtQuick\nimport Tidewarden\n") + type
                              + " { groupMcMoney: holder; Item { id: holder } }",
                          QUrl());
        // The product is set as an initial property, so it is in place before the row's creation
        // completes. The caller owns the created object, hence the unique_ptr. A type that fails
        // to load or isn't a Row gives null, which callers check.
        std::unique_ptr<Row> row(qobject_cast<Row*>(
            component.createWithInitialProperties({{"product", QVariant::fromValue<QObject*>(product)}})));
        if (!row)
            qWarning() << component.errorString();
        return row;
    }

    // Parented to the test object, so a player outlives the shop it is passed to.
    UserInfoGorm* player(double uid)
    {
        return new UserInfoGorm(uid, QStringLiteral("Player %1").arg(uid), QString(), QString(), this);
    }

private slots:
    void initTestCase()
    {
        // Comes first, so that nothing below is scheduled on real time.
        Clock::get()->useManual();
        ArtLibrary::getInstance()->setEngine(&_engine);
        CC::GroupPopUp.setClass<GroupPopUp>();
        CC::GroupShop.setClass<GroupShop>();
        CC::MCIconMoney.set(&MovieClip::staticMetaObject, [] { return new MovieClip(); });
        // Creates the singleton before the sign-in, so it exists when setProducts is pushed.
        products();
        SSocketHTTP* socket = SSocketHTTP::getInstance();
        socket->connectAndAuth(QString(), QStringLiteral("127.0.0.1"), _server.tcpPort());
        QVERIFY(_server.waitForMethod(QStringLiteral("auth")));
        // An answer is matched to its request by id, so the id is read from the auth message
        // received.
        _server.answer(_server.receivedMessages(QStringLiteral("auth")).last().value("id").toInt(),
                       QJsonObject{{"userId", 1234567}, {"authToken", "token-1"}});
        QVERIFY(QTest::qWaitFor([socket] { return socket->connectedAndAuth(); }, 3000));
        // Has to be registered before the first sync, which would otherwise time out.
        socket->addListener(QStringLiteral("testMarker"), this,
                            [this](const SocketEvent& e) { _seen = e.params.toArray().at(0).toInt(); });
        // Two gifts for chips, then one VIP product for chips (11) and one for real money (12);
        // the row tests depend on that difference in currency.
        _server.push(QStringLiteral("setProducts"),
                     QJsonArray{entry(21, Product::TYPE_GIFT, 100, Product::CURRENCY_CHIPS),
                                entry(22, Product::TYPE_GIFT, 300, Product::CURRENCY_CHIPS),
                                entry(11, Product::TYPE_VIP, 5000, Product::CURRENCY_CHIPS),
                                entry(12, Product::TYPE_VIP, 2990, Product::CURRENCY_REAL)});
        sync();
    }

    void init()
    {
        // Runs before each data row as well, so a shop or alert left by the last one is gone.
        emptyPopUps();
        SLobby::getInstance()->userInfo()->setFreeGifts(0);
    }

    // A shop hears answers only once it is on screen; the one behind it hears nothing until then.
    void aShopHearsAnswersFromTheMomentItIsShown()
    {
        products()->showShop(0);
        products()->showShop(0);
        QList<GroupShop*> queued = shops();
        QCOMPARE(queued.size(), 2);
        QVERIFY(!queued.at(0)->hearsAnswers());
        Clock::get()->advance(0);
        QVERIFY(queued.at(0)->hearsAnswers());
        QVERIFY(!queued.at(1)->hearsAnswers());
        // A single answer closes only the shop on screen; the second wasn't listening and stays
        // queued.
        answer(QStringLiteral("buy"), 0);
        QCOMPARE(shops().size(), 1);
        QCOMPARE(shops().first(), queued.at(1));
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);
        QVERIFY(shops().first()->hearsAnswers());
        answer(QStringLiteral("buy"), 0);
        QVERIFY(shops().isEmpty());
    }

    void everyAnswerClosesTheShop_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("errorCode");
        QTest::addColumn<bool>("alert");
        QTest::newRow("buy") << "buy" << 0 << false;
        QTest::newRow("buy refused") << "buy" << 400 << false;
        QTest::newRow("free gift") << "makeFreeGift" << 0 << false;
        QTest::newRow("free gift refused") << "makeFreeGift" << 201 << false;
        QTest::newRow("gift") << "makeGift" << 0 << false;
        // The code alone doesn't decide: 201 brings the alert for makeGift but not for
        // makeFreeGift above.
        QTest::newRow("gift without the chips") << "makeGift" << 201 << true;
        QTest::newRow("gift refused otherwise") << "makeGift" << 404 << false;
    }

    // Only missing chips are told, with the alert that leads to the chips tab.
    void everyAnswerClosesTheShop()
    {
        QFETCH(QString, method);
        QFETCH(int, errorCode);
        QVERIFY(openShop());
        answer(method, errorCode);
        QVERIFY(shops().isEmpty());
        // With the shop gone the alert, if there is one, heads the queue; an empty queue gives
        // null here.
        auto* alert = qobject_cast<GroupPopUp*>(SPopUps::getInstance()->queued().value(0));
        QTEST(alert != nullptr, "alert");
        if (alert)
            QCOMPARE(alert->labelOk(), QStringLiteral("Shop"));
    }

    void aClosedShopHearsNoMore()
    {
        GroupShop* shop = openShop();
        // The closed shop may be deleted at once or later, so the check accepts a cleared pointer
        // as well as a shop that no longer listens.
        QPointer<GroupShop> closed = shop;
        shop->keyEscape();
        QVERIFY(!closed || !closed->hearsAnswers());
        QVERIFY(shops().isEmpty());
        GroupShop* next = openShop();
        answer(QStringLiteral("makeFreeGift"), 0);
        // Only compares the pointer, since the answer may already have deleted the shop.
        QVERIFY(!shops().contains(next));
    }

    // The chosen tab is kept in SProducts and so outlasts the pop-up: showShop without a tab comes
    // back to the gifts.
    void aTabChosenOpensTheNextShop()
    {
        GroupShop* shop = openShop(SProducts::TAB_CHIPS);
        shop->selectTab(SProducts::TAB_GIFTS);
        QCOMPARE(shop->selectedIndexTab(), int(SProducts::TAB_GIFTS));
        shop->clickClose();
        products()->showShop();
        QCOMPARE(products()->selectedIndexTab(), int(SProducts::TAB_GIFTS));
    }

    // The targets are multiples of 82 and fit pages of five cells. From 100, inside cell 1, a page
    // right leads to cell 6, 6 * 82 = 492; a page left would pass the start and stops at 0. Seven
    // entries leave two beyond the first five, so the right end is 2 * 82 = 164.
    void pagingLandsOnWholeCells_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("entries");
        QTest::addColumn<double>("target");
        QTest::newRow("five entries cannot page") << 0.0 << 1 << 5 << 0.0;
        QTest::newRow("seven entries, right") << 0.0 << 1 << 7 << 164.0;
        QTest::newRow("seven entries, left back") << 164.0 << -1 << 7 << 0.0;
        QTest::newRow("left from between cells") << 100.0 << -1 << 20 << 0.0;
        QTest::newRow("right from between cells") << 100.0 << 1 << 20 << 492.0;
        QTest::newRow("a whole page right") << 410.0 << 1 << 20 << 820.0;
    }

    void pagingLandsOnWholeCells()
    {
        QFETCH(double, from);
        QFETCH(int, direction);
        QFETCH(int, entries);
        QTEST(GroupShopGifts::pageTarget(from, direction, entries), "target");
    }

    void pagingTweensTheStripAndBlursIt()
    {
        GroupShop* shop = openShop(SProducts::TAB_GIFTS, player(901));
        GroupShopGifts* gifts = shop->groupShopGifts();
        gifts->pageRight();
        QCOMPARE(gifts->blur(), GroupShopGifts::PAGE_BLUR);
        Clock::get()->advance(GroupShopGifts::PAGE_MS);
        // The strip ends where it began, yet the blur still ran its course, so the two are checked
        // separately.
        QCOMPARE(gifts->scrollX(), 0.0);
        QCOMPARE(gifts->blur(), 0.0);
    }

    void theGiftButtonSendsAFreeGiftWhileThereIsOne_data()
    {
        QTest::addColumn<int>("freeGifts");
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("freeGiftsAfter");
        QTest::newRow("a free gift left") << 2 << "makeFreeGift" << 1;
        QTest::newRow("none left") << 0 << "makeGift" << 0;
    }

    void theGiftButtonSendsAFreeGiftWhileThereIsOne()
    {
        QFETCH(int, freeGifts);
        QFETCH(QString, method);
        SLobby::getInstance()->userInfo()->setFreeGifts(freeGifts);
        GroupShopGifts* gifts = openShop(SProducts::TAB_GIFTS, player(555))->groupShopGifts();
        gifts->selectGift(products()->getProductById(22));
        const qsizetype before = _server.receivedMessages(method).size();
        gifts->clickGift();
        // Checked before any answer, and none is sent: the client itself takes the free gift off
        // at the click, 2 becoming 1.
        QTEST(SLobby::getInstance()->userInfo()->freeGifts(), "freeGiftsAfter");
        QVERIFY(QTest::qWaitFor([&] { return _server.receivedMessages(method).size() > before; }, 3000));
        // The product id comes first, then the recipient's uid.
        QCOMPARE(_server.receivedMessages(method).last().value("params").toArray(), (QJsonArray{22, 555}));
    }

    void withoutARecipientTheGiftButtonSendsNothing()
    {
        SLobby::getInstance()->userInfo()->setFreeGifts(1);
        GroupShopGifts* gifts = openShop(SProducts::TAB_GIFTS)->groupShopGifts();
        // Opened without a user, the strip's first entry has no player to send to, so selecting it
        // leaves canSend false.
        gifts->selectTopItem(products()->acTopItems()->at<TopItem>(0));
        QVERIFY(!gifts->canSend());
        const qsizetype before = _server.receivedMessages().size();
        gifts->clickGift();
        QCOMPARE(SLobby::getInstance()->userInfo()->freeGifts(), 1);
        // Proves that nothing was sent: testFlush follows the click on the same connection, so a
        // gift request would have arrived before it and made the count before + 2.
        SSocketHTTP::getInstance()->call(QStringLiteral("testFlush"));
        QVERIFY(QTest::qWaitFor([&] { return _server.receivedMessages().size() > before; }, 3000));
        QCOMPARE(_server.receivedMessages().size(), before + 1);
        QCOMPARE(_server.receivedMessages().last().value("method").toString(), QStringLiteral("testFlush"));
    }

    void theStripDrawsPlayersAndInviteCells()
    {
        GroupShopGifts* gifts = openShop(SProducts::TAB_GIFTS, player(556))->groupShopGifts();
        ObjectListModel* strip = products()->acTopItems();
        QCOMPARE(gifts->topItemRendererFunction(strip->at<TopItem>(0)), GroupShopGifts::RENDERER_GIFT);
        QCOMPARE(gifts->topItemRendererFunction(strip->at<TopItem>(1)), GroupShopGifts::RENDERER_INVITE);
        // The player's own entry is drawn as an invite cell, like an entry without a player.
        TopItem own;
        own.setUserInfo(SLobby::getInstance()->userInfo());
        QCOMPARE(gifts->topItemRendererFunction(&own), GroupShopGifts::RENDERER_INVITE);
        QCOMPARE(gifts->selectedTopItem(), strip->at<TopItem>(0));
    }

    // Rows blink their buy buttons a third of a second apart.
    void aRowsBuyButtonBlinksAfterTheRowsBeforeIt()
    {
        ItemRendererListChips row;
        row.setRowIndex(3);
        QQuickItem button;
        row.buttonCreated(&button);
        // Row 3 waits three steps, then is still opaque 200 ms on; the next 200 ms dim it to 0.2
        // and another 200 ms bring it back.
        const int start = 3 * ItemRendererListProducts::BLINK_STEP_MS + 200;
        Clock::get()->advance(start);
        QCOMPARE(button.opacity(), 1.0);
        Clock::get()->advance(200);
        QCOMPARE(button.opacity(), 0.2);
        Clock::get()->advance(200);
        QCOMPARE(button.opacity(), 1.0);
    }

    void theChipsRowShowsTheCurrencyOnce()
    {
        auto row = newRow<ItemRendererListChips>("ItemRendererListChipsBase", nullptr);
        QVERIFY(row);
        // The sign is there even without a product, and setting one must not add a second.
        QCOMPARE(row->groupMcMoney()->childItems().size(), 1);
        row->setProduct(products()->getProductById(12));
        QCOMPARE(row->groupMcMoney()->childItems().size(), 1);
    }

    void aVipRowGetsTheCurrencyWithItsFirstRealMoneyProduct()
    {
        auto row = newRow<ItemRendererListVIPs>("ItemRendererListVIPsBase", products()->getProductById(11));
        QVERIFY(row);
        QVERIFY(row->groupMcMoney()->childItems().isEmpty());
        row->setProduct(products()->getProductById(12));
        QCOMPARE(row->groupMcMoney()->childItems().size(), 1);
        // Going to chips and back to real money must not add another sign.
        row->setProduct(products()->getProductById(11));
        row->setProduct(products()->getProductById(12));
        QCOMPARE(row->groupMcMoney()->childItems().size(), 1);
    }

    void aRowsBuyButtonBuysItsProduct()
    {
        ItemRendererListVIPs row;
        row.setProduct(products()->getProductById(11));
        const qsizetype before = _server.receivedMessages(QStringLiteral("buy")).size();
        row.clickBuy();
        QVERIFY(QTest::qWaitFor([&] { return _server.receivedMessages(QStringLiteral("buy")).size() > before; }, 3000));
        QCOMPARE(_server.receivedMessages(QStringLiteral("buy")).last().value("params").toArray(), QJsonArray{11});
    }
};

// Creates the application object before TestShop, whose server and QML engine members need one.
QTEST_MAIN(TestShop)
#include "tst_shop.moc"
