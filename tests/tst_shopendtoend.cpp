// The shop and the lottery against the real local server, each scenario in a process of its own (the client is
// made of singletons): the second client of a gift is this executable again, run with the name
// of its part.
// ctest-separate: chipsBoughtThroughTheStore receiptMadeOffLineIsSentAfterTheNextSignIn giftReachesAnotherClient lotteryPlaysChangeTheBalance aPurchaseReportedThroughAFault:bytewise aPurchaseReportedThroughAFault:merged aPurchaseReportedThroughAFault:split aPurchaseReportedThroughAFault:silent aPurchaseReportedThroughAFault:reset aPurchaseReportedThroughAFault:oversized

#include "LocalServerProcess.h"
#include "PlayingClient.h"
#include "Screenshots.h"
#include "SecondClient.h"
#include "StoreFlow.h"
#include "TidewardenProfile.h"
#include "TcpRelay.h"
#include "components/LabelNumber.h"
#include "components/popups/GroupPopUp.h"
#include "components/popups/SPopUps.h"
#include "components/shop/GroupGiftPurchased.h"
#include "components/shop/GroupGiftReceived.h"
#include "components/shop/GroupShop.h"
#include "components/shop/GroupShopGifts.h"
#include "components/shop/SProducts.h"
#include "connections/servers/Product.h"
#include "game/lottery/GroupLottery.h"
#include "game/lottery/SLottery.h"
#include "global/ObjectListModel.h"
#include "lobby/SLobby.h"
#include "platform/Clock.h"
#include "platform/LocalStoreBilling.h"
#include "sockets/SSocketHTTP.h"
#include "tidewarden.h"
#include "userinfo/UserInfoGorm.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

Q_DECLARE_METATYPE(TcpRelay::Fault)

namespace {
const QStringList NO_BOT{"--bot-delay-ms", "600000", "--ping-ms", "500"};
// The server's 10 000-chip pack for real money, and its shell, a gift for chips.
constexpr int CHIPS_PACK = 1;
constexpr int CHIPS_PACK_COUNT = 10000;
constexpr int SHELL = 21;
// What the server's lottery may win.
const QList<double> LOTTERY_PRIZES{0, 50, 250, 1000};

// What the server logs when it credits the pack.
const QByteArray CREDITED_LINE = "bought product " + QByteArray::number(CHIPS_PACK) + '\n';

const QByteArray UID_LINE = "e2e uid:";
const QByteArray GIFT_LINE = "e2e gift from:";
const char* const TCP_PORT_VARIABLE = SecondClient::TCP_PORT_VARIABLE;
const char* const HTTP_PORT_VARIABLE = SecondClient::HTTP_PORT_VARIABLE;
const char* const GIVER_VARIABLE = "TW_E2E_GIVER";

template <class T>
T* queued()
{
    for (QObject* popUp : SPopUps::getInstance()->queued()) {
        if (auto* typed = qobject_cast<T*>(popUp))
            return typed;
    }
    return nullptr;
}

LocalStoreBilling* store()
{
    return qobject_cast<LocalStoreBilling*>(tidewarden::getInstance()->storeFlow()->billing());
}
}

class TestShopEndToEnd : public QObject
{
    Q_OBJECT

private:
    LocalServerProcess _server;
    PlayingClient _client;

    void signIn(quint16 tcpPort)
    {
        _client.start(PlayingClient::settingsFor(_server.httpPort(), tcpPort));
        QVERIFY2(_client.reachLobby(), qPrintable(_client.failure()));
        // The lobby can be signed in before its views are built.
        QVERIFY(_client.waitFor([] { return tidewarden::getInstance()->screensReady(); }));
        QVERIFY(_client.waitFor([] { return SProducts::getInstance()->getProductById(CHIPS_PACK) != nullptr; }));
        QVERIFY(_client.waitFor([] { return tidewarden::getInstance()->storeFlow()->shopEnabled(); }));
    }

    // The pack bought through the store: the server checks the receipt and credits the chips,
    // and confirms the purchase with its dialog.
    void buyChipsAndSeeThemCredited(const std::function<void()>& meanwhile)
    {
        const double before = _client.money();
        SProducts::getInstance()->showShop(SProducts::TAB_CHIPS);
        QVERIFY(_client.waitFor([] { return queued<GroupShop>() == SPopUps::getInstance()->selectedItem(); }));
        SProducts::getInstance()->buy(SProducts::getInstance()->getProductById(CHIPS_PACK));
        QVERIFY(!queued<GroupShop>());
        meanwhile();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(_client.waitFor([&] { return _client.money() == before + CHIPS_PACK_COUNT; }));
        QVERIFY(_client.waitFor([] { return queued<GroupPopUp>() != nullptr; }));
        QVERIFY(queued<GroupPopUp>()->text().contains(QStringLiteral("10 000 chips")));
        QVERIFY(store()->ownedItemIds().isEmpty());
    }

private slots:
    void chipsBoughtThroughTheStore()
    {
        QVERIFY2(_server.start(NO_BOT), qPrintable(_server.error()));
        signIn(_server.tcpPort());
        if (QTest::currentTestFailed())
            return;
        buyChipsAndSeeThemCredited([] {});
    }

    // The connection is cut after the purchase and before the store reports the consumption:
    // the receipt waits in the local store until the player is signed in again.
    void receiptMadeOffLineIsSentAfterTheNextSignIn()
    {
        QVERIFY2(_server.start(NO_BOT), qPrintable(_server.error()));
        TcpRelay relay(_server.tcpPort());
        signIn(relay.port());
        if (QTest::currentTestFailed())
            return;
        store()->setReportDelayMs(500);
        StoreFlow* flow = tidewarden::getInstance()->storeFlow();
        buyChipsAndSeeThemCredited([&] {
            relay.cut();
            QVERIFY2(_client.waitForOverlay(), qPrintable(_client.failure()));
            QVERIFY(_client.waitFor([flow] { return flow->keptReceipts().size() == 1; }));
            QVERIFY2(_client.tapOverlay(), qPrintable(_client.failure()));
            QVERIFY(SSocketHTTP::getInstance()->connectedAndAuth());
        });
        QVERIFY(flow->keptReceipts().isEmpty());
        QCOMPARE(relay.connectionCount(), 2);
    }

    void aPurchaseReportedThroughAFault_data()
    {
        QTest::addColumn<TcpRelay::Fault>("fault");
        QTest::addColumn<bool>("breaks");
        QTest::newRow("bytewise") << TcpRelay::Fault::ByteAtATime << false;
        QTest::newRow("merged") << TcpRelay::Fault::Merged << false;
        QTest::newRow("split") << TcpRelay::Fault::SplitCharacters << false;
        QTest::newRow("silent") << TcpRelay::Fault::Silent << true;
        QTest::newRow("reset") << TcpRelay::Fault::ResetMidMessage << true;
        QTest::newRow("oversized") << TcpRelay::Fault::OversizedFrame << true;
    }

    // The server's stream meets a fault while the store's receipt is on its way to the server.
    // The harmless faults change nothing the player sees. After the others the overlay shows with
    // the receipt still kept (unsent, or sent with its answer lost); a tap signs in again, the
    // receipt goes out again and is answered, and the pack is credited exactly once.
    void aPurchaseReportedThroughAFault()
    {
        QFETCH(TcpRelay::Fault, fault);
        QFETCH(bool, breaks);
        QVERIFY2(_server.start(NO_BOT), qPrintable(_server.error()));
        TcpRelay relay(_server.tcpPort());
        signIn(relay.port());
        if (QTest::currentTestFailed())
            return;
        StoreFlow* flow = tidewarden::getInstance()->storeFlow();
        store()->setReportDelayMs(500);
        const double before = _client.money();
        _server.readLog();
        SProducts::getInstance()->buy(SProducts::getInstance()->getProductById(CHIPS_PACK));
        // The store has the item; its consumption, and with it the receipt, comes next.
        QVERIFY(_client.waitFor([] { return store()->asked().contains("consume " + StoreFlow::storeItemId(CHIPS_PACK, false)); }));
        relay.inject(fault);
        const QString shot = QStringLiteral("purchase-") + QTest::currentDataTag();
        if (breaks) {
            QVERIFY2(_client.waitForOverlay(), qPrintable(_client.failure()));
            QVERIFY(saveScreenshot(tidewarden::getInstance()->window(), shot + "-overlay"));
            QVERIFY(_client.waitFor([flow] { return flow->keptReceipts().size() == 1; }));
            QVERIFY2(_client.tapOverlay(), qPrintable(_client.failure()));
        } else {
            QVERIFY(_client.waitFor([] { return queued<GroupPopUp>() != nullptr; }));
            QVERIFY(queued<GroupPopUp>()->text().contains(QStringLiteral("10 000 chips")));
        }
        QVERIFY(_client.waitFor([&] { return _client.money() == before + CHIPS_PACK_COUNT; }));
        // The server logs a credit before it answers for the receipt.
        QByteArray log;
        QVERIFY(_client.waitFor([&] {
            log += _server.readLog();
            return flow->keptReceipts().isEmpty() && log.contains(CREDITED_LINE);
        }));
        QCOMPARE(log.count(CREDITED_LINE), 1);
        QCOMPARE(_client.money(), before + CHIPS_PACK_COUNT);
        // The balance counts up to the new sum before the picture.
        Clock::get()->advance(LabelNumber::UP_MS);
        QVERIFY(saveScreenshot(tidewarden::getInstance()->window(), shot + "-balance"));
        QVERIFY(SSocketHTTP::getInstance()->connectedAndAuth());
        QCOMPARE(relay.connectionCount(), breaks ? 2 : 1);
    }

    // A gift for chips from this player to a second client in a process of its own: the
    // second is told by its pop-up who sent what, this one that it was handed over.
    void giftReachesAnotherClient()
    {
        QVERIFY2(_server.start(NO_BOT), qPrintable(_server.error()));
        signIn(_server.tcpPort());
        if (QTest::currentTestFailed())
            return;
        SecondClient secondClient;
        QVERIFY(secondClient.start(QStringLiteral("secondClientReceivesTheGift"), _server.tcpPort(), _server.httpPort(), GIVER_VARIABLE,
                                   QString::number(_client.uid(), 'f', 0)));
        QProcess& second = secondClient.process();
        const QByteArray& output = secondClient.output();
        const auto secondFinished = [&] { return secondClient.finished(); };
        QVERIFY2(_client.waitFor([&] { return !lineAfter(output, UID_LINE).isEmpty() || secondFinished(); }),
                 output.constData());
        const double recipientUid = lineAfter(output, UID_LINE).toDouble();
        QVERIFY2(recipientUid > 0, output.constData());

        const double before = _client.money();
        SLobby::getInstance()->userInfo()->setFreeGifts(0);
        auto* recipient = new UserInfoGorm(recipientUid, QString(), QString(), QString(), this);
        SProducts::getInstance()->showShop(SProducts::TAB_GIFTS, recipient);
        QVERIFY(_client.waitFor([] { return queued<GroupShop>() == SPopUps::getInstance()->selectedItem(); }));
        GroupShopGifts* gifts = queued<GroupShop>()->groupShopGifts();
        gifts->selectGift(SProducts::getInstance()->getProductById(SHELL));
        QVERIFY(gifts->canSend());
        gifts->clickGift();
        QVERIFY(_client.waitFor([] { return queued<GroupGiftPurchased>() != nullptr; }));
        QVERIFY(!queued<GroupShop>());
        GroupGiftPurchased* sent = queued<GroupGiftPurchased>();
        QCOMPARE(sent->userInfo()->uid(), recipientUid);
        QCOMPARE(sent->productDescription(), QStringLiteral("Shell"));
        QVERIFY(_client.waitFor([&] { return _client.money() == before - SProducts::getInstance()->getProductById(SHELL)->price(); }));

        QVERIFY2(_client.waitFor(secondFinished), output.constData());
        QVERIFY2(second.exitStatus() == QProcess::NormalExit && second.exitCode() == 0, output.constData());
        QCOMPARE(lineAfter(output, GIFT_LINE), QByteArray::number(_client.uid(), 'f', 0) + " Shell");
    }

    // The lobby's lottery: the free play first, then a paid one; each changes the balance by
    // what the server says it won, less the price of a paid play.
    void lotteryPlaysChangeTheBalance()
    {
        QVERIFY2(_server.start(NO_BOT), qPrintable(_server.error()));
        signIn(_server.tcpPort());
        if (QTest::currentTestFailed())
            return;
        SLottery* lottery = SLottery::getInstance();
        QVERIFY(_client.waitFor([lottery] { return lottery->freeLottery() == 1; }));
        const int bet = lottery->bet();
        QCOMPARE(bet, 100);
        TidewardenProfile::getInstance()->hooks().showLottery();
        QVERIFY(_client.waitFor([] { return queued<GroupLottery>() == SPopUps::getInstance()->selectedItem(); }));
        GroupLottery* popUp = queued<GroupLottery>();
        QVERIFY(_client.viewOf(popUp));
        QCOMPARE(popUp->labelText(), QStringLiteral("This lottery is free"));

        const auto playAndWaitForTheResult = [&] {
            const QString invitation = popUp->labelText();
            popUp->keyEnter();
            QVERIFY(popUp->waitingForAnswer());
            QVERIFY(_client.waitFor([&] { return !popUp->waitingForAnswer() && popUp->labelText() != invitation; }));
        };
        const double start = _client.money();
        playAndWaitForTheResult();
        QCOMPARE(lottery->freeLottery(), 0);
        QVERIFY2(LOTTERY_PRIZES.contains(_client.money() - start), qPrintable(QString::number(_client.money())));

        QVERIFY(_client.waitFor([&] { return popUp->labelText() == QStringLiteral("Game price is 100 chips"); }));
        const double beforePaid = _client.money();
        playAndWaitForTheResult();
        QVERIFY(_client.money() != beforePaid);
        QVERIFY2(LOTTERY_PRIZES.contains(_client.money() - beforePaid + bet), qPrintable(QString::number(_client.money())));
        const bool won = _client.money() > beforePaid - bet;
        QCOMPARE(popUp->clip() == GroupLottery::HIT, won);
    }

    // The recipient of giftReachesAnotherClient, which runs it.
    void secondClientReceivesTheGift()
    {
        if (!qEnvironmentVariableIsSet(GIVER_VARIABLE))
            QSKIP("the second client of giftReachesAnotherClient, which runs it");
        _client.start(PlayingClient::settingsFor(quint16(qEnvironmentVariableIntValue(HTTP_PORT_VARIABLE)),
                                                 quint16(qEnvironmentVariableIntValue(TCP_PORT_VARIABLE))));
        QVERIFY2(_client.reachLobby(), qPrintable(_client.failure()));
        tell(UID_LINE + ' ' + QByteArray::number(_client.uid(), 'f', 0));
        QVERIFY(_client.waitFor([] { return queued<GroupGiftReceived>() != nullptr; }));
        GroupGiftReceived* gift = queued<GroupGiftReceived>();
        QCOMPARE(gift->userInfo()->uid(), qEnvironmentVariable(GIVER_VARIABLE).toDouble());
        tell(GIFT_LINE + ' ' + QByteArray::number(gift->userInfo()->uid(), 'f', 0) + ' '
             + gift->productDescription().toUtf8());
    }
};

QTEST_MAIN(TestShopEndToEnd)
#include "tst_shopendtoend.moc"
