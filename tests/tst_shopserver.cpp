/*
 * Runs the local server as a process and plays its customers over plain TCP sockets, checking
 * answers, error codes and the purse after each purchase, gift or lottery play. A Player signs in,
 * sends JSON requests and reads the replies through next, which goes forward only, so a case must
 * ask for messages in the order they arrive. Nearly all cases share one server, whose state
 * carries over from case to case; each case therefore signs in new players, who start with 6000
 * chips.
 */
#include "LocalServerProcess.h"

#include "platform/LocalStoreBilling.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTcpSocket>
#include <QtTest>

namespace {
// The server is started with this same key, so receipts signed with it are accepted and those
// signed with another are refused.
const QString KEY = QStringLiteral("shop-server-test-key");
constexpr int CHIPS_PACK = 1;
constexpr int VIP_DAY_FOR_CHIPS = 11;
constexpr int VIP_WEEK = 12;
constexpr int SHELL = 21;
constexpr int CHEST = 24;

// Gives 0 when the answer has no error, which lets a test table use 0 for success.
int errorOf(const QJsonObject& answer)
{
    return answer.value("error").toObject().value("code").toInt();
}

QByteArray text(const QJsonObject& message)
{
    return QJsonDocument(message).toJson(QJsonDocument::Compact);
}

// What a lottery play may win.
const QList<qint64> LOTTERY_PRIZES{0, 50, 250, 1000};
constexpr int LOTTERY_BET = 100;

QJsonObject request(const QString& method, const QJsonArray& params, int id)
{
    return {{"method", method}, {"params", params}, {"id", id}};
}

// A receipt as the store issues it for the item, signed with the key.
QJsonArray receipt(const QString& itemId, const QString& order, const QString& key = KEY)
{
    const QString data = QString::fromUtf8(text({{"orderId", order}, {"productId", itemId}, {"purchaseToken", "tok"}}));
    return {data, LocalStoreBilling::sign(data, key)};
}

// One player on the server's socket: requests out, the messages back in order.
class Player
{
public:
    // Connecting only begins here; signIn waits for it to complete.
    explicit Player(quint16 port) { _socket.connectToHost(QHostAddress::LocalHost, port); }

    // The default parameters sign in a new player, while a list holding an earlier token signs the
    // same player in again. The auth request must be the first one sent, because _methods already
    // maps id 1 to it. Success needs setProducts and then haveFreeGifts, so on return
    // haveFreeGifts is the last message in seen.
    bool signIn(const QJsonArray& params = {"AND", "0.0.11", "2016.02.16", ""})
    {
        if (!_socket.waitForConnected(3000))
            return false;
        send(request("auth", params, ++_id));
        const QJsonObject answer = next("auth-answer");
        uid = answer["result"]["userId"].toDouble();
        token = answer["result"]["authToken"].toString();
        send(request("changeLanguage", {"en_US"}, ++_id));
        return uid > 0 && !next("setProducts").isEmpty() && !next("haveFreeGifts").isEmpty();
    }
    void send(const QJsonObject& message)
    {
        _socket.write(text(message));
        _socket.flush();
    }
    // Returns the id so that answer can note which method it belongs to. Noting it after sending
    // is early enough, since replies are read only inside next.
    int ask(const QString& method, const QJsonArray& params)
    {
        send(request(method, params, ++_id));
        return _id;
    }
    // The next message of that method ("<method>-answer" for an answer to it), skipping others.
    QJsonObject next(const QString& wanted)
    {
        // One deadline covers the whole call, so a stream of other messages cannot stretch the
        // wait beyond about 3 seconds. A timeout or a closed connection gives an empty object.
        const QDeadlineTimer deadline(3000);
        for (;;) {
            // Each message ends with the byte 3. One read may bring several messages or part of
            // one; the unfinished tail stays in _buffer until more bytes come, and whole messages
            // after a match wait there for the next call.
            while (_buffer.contains('\x03')) {
                const qsizetype end = _buffer.indexOf('\x03');
                const QJsonObject message = QJsonDocument::fromJson(_buffer.left(end)).object();
                _buffer.remove(0, end + 1);
                seen.append(message);
                // An answer carries an id but no method, so its name comes from the request noted
                // under that id. The reply to changeLanguage was not noted, becomes plain
                // "-answer" and is passed over.
                const QString name = message.contains("id") && !message.contains("method")
                                         ? _methods.value(message["id"].toInt()) + "-answer"
                                         : message["method"].toString();
                if (name == wanted)
                    return message;
            }
            if (deadline.hasExpired() || !_socket.waitForReadyRead(int(deadline.remainingTime())))
                return {};
            _buffer += _socket.readAll();
        }
    }
    QJsonObject answer(const QString& method, const QJsonArray& params)
    {
        const int id = ask(method, params);
        _methods.insert(id, method);
        return next(method + "-answer");
    }
    // Reads the next unread updateMoney, not the current purse, so each change has to be read in
    // turn. If none comes, the result is 0.
    qint64 money()
    {
        return next("updateMoney")["params"][0]["money"].toInteger();
    }

    double uid = 0;
    QString token;
    // Keeps each message that was read, including those next passed over, so a case can still look
    // up what came during sign-in.
    QList<QJsonObject> seen;

private:
    QTcpSocket _socket;
    QByteArray _buffer;
    QHash<int, QString> _methods{{1, "auth"}};
    int _id = 0;
};
}

// The shop of the local server, on the wire: the catalogue, purchases for chips, the store's
// receipts and gifts between players.
class TestShopServer : public QObject
{
    Q_OBJECT

private:
    LocalServerProcess _server;

private slots:
    void initTestCase()
    {
        // A player is told at once when another goes off line.
        QVERIFY2(_server.start({"--store-key", KEY, "--start-money", "6000", "--bot-delay-ms", "600000", "--online-push-ms", "0"}),
                 qPrintable(_server.error()));
    }

    void theCatalogueFollowsTheLanguage()
    {
        Player player(_server.tcpPort());
        QVERIFY(player.signIn());
        // Sign-in stops reading at haveFreeGifts, which leaves setProducts just before it as the
        // last but one.
        const QJsonObject products = player.seen.at(player.seen.size() - 2);
        QCOMPARE(products["method"].toString(), QStringLiteral("setProducts"));
        QList<int> types;
        for (const QJsonValue& entry : products["params"].toArray())
            types.append(entry["type"].toInt());
        QCOMPARE(types.count(1), 6);
        QVERIFY(types.count(2) >= 2 && types.count(3) >= 2);
        QCOMPARE(player.seen.last()["params"].toArray(), QJsonArray{1});
    }

    void aReceiptIsCreditedOnceAndOnlyWhenSigned_data()
    {
        QTest::addColumn<QJsonArray>("params");
        QTest::addColumn<bool>("credited");
        QTest::newRow("the pack") << receipt("com.qorvex.tw.vorn.1", "A1") << true;
        QTest::newRow("the pack of a VIP") << receipt("com.qorvex.tw.vorn.1.vip", "A2") << true;
        QTest::newRow("another key") << receipt("com.qorvex.tw.vorn.1", "A3", "forged") << false;
        QTest::newRow("no signature") << QJsonArray{receipt("com.qorvex.tw.vorn.1", "A4").at(0), ""} << false;
        // Properly signed, yet refused: product 11 is sold for chips and not through the store.
        QTest::newRow("a product for chips") << receipt("com.qorvex.tw.vorn.11", "A5") << false;
        QTest::newRow("another game's item") << receipt("com.other.game.1", "A6") << false;
    }

    void aReceiptIsCreditedOnceAndOnlyWhenSigned()
    {
        QFETCH(QJsonArray, params);
        QFETCH(bool, credited);
        Player player(_server.tcpPort());
        QVERIFY(player.signIn());
        const QJsonObject answer = player.answer("androidBuy", params);
        QCOMPARE(answer.contains("error"), !credited);
        if (!credited)
            return;
        // The purse goes from 6000 to 16000. It is read before chipsPurchased because looking for
        // the later message first would discard updateMoney.
        QCOMPARE(player.money(), 6000 + 10000);
        const QJsonObject confirmation = player.next("chipsPurchased");
        QVERIFY(confirmation["params"][5].toString().contains("10 000 chips"));
        // The very same receipt a second time: its order has been used, so the answer is error
        // 403.
        const QJsonObject again = player.answer("androidBuy", params);
        QCOMPARE(errorOf(again), 403);
    }

    void aVipReceiptGivesVipStatus()
    {
        Player player(_server.tcpPort());
        QVERIFY(player.signIn());
        QVERIFY(!player.answer("androidBuy", receipt("com.qorvex.tw.vorn." + QString::number(VIP_WEEK), "V1")).contains("error"));
        QVERIFY(!player.next("updateVIP")["params"][0].toString().isEmpty());
        QVERIFY(!player.next("vipPurchased").isEmpty());
    }

    void buyTakesChipsForProductsPricedInChips_data()
    {
        QTest::addColumn<int>("product");
        QTest::addColumn<int>("error");
        QTest::newRow("VIP for a day") << VIP_DAY_FOR_CHIPS << 0;
        QTest::newRow("a pack for real money") << CHIPS_PACK << 400;
        QTest::newRow("no such product") << 999 << 400;
    }

    void buyTakesChipsForProductsPricedInChips()
    {
        QFETCH(int, product);
        QFETCH(int, error);
        Player player(_server.tcpPort());
        QVERIFY(player.signIn());
        const QJsonObject answer = player.answer("buy", {product});
        QCOMPARE(errorOf(answer), error);
        if (error)
            return;
        // VIP for a day costs 5000, leaving 1000, so the second attempt below cannot be paid for
        // and gets error 201.
        QCOMPARE(player.money(), 6000 - 5000);
        QVERIFY(!player.next("vipPurchased").isEmpty());
        QCOMPARE(errorOf(player.answer("buy", {product})), 201);
    }

    // The gift reaches the other player; the giver pays for it, or spends a free gift.
    void aGiftGoesFromOnePlayerToAnother()
    {
        Player giver(_server.tcpPort());
        Player recipient(_server.tcpPort());
        QVERIFY(giver.signIn());
        QVERIFY(recipient.signIn());
        QVERIFY(!giver.answer("makeGift", {CHEST, recipient.uid}).contains("error"));
        QCOMPARE(giver.money(), 6000 - 1000);
        const QJsonArray received = recipient.next("giftReceived")["params"].toArray();
        QCOMPARE(received.at(2).toDouble(), giver.uid);
        QVERIFY(received.at(7).toString().contains("Treasure chest"));
        QVERIFY(received.at(8).toString().contains("/tidewarden/images/gifts/chest.png?"));
        const QJsonArray presented = giver.next("giftPresented")["params"].toArray();
        QCOMPARE(presented.at(7).toDouble(), recipient.uid);
        QVERIFY(presented.at(5).toString().contains("Treasure chest"));
        // Giver and recipient are each told with a notification of their own, under different ids.
        QVERIFY(received.at(0).toInt() != presented.at(0).toInt());

        // A new player has one free gift: the first makeFreeGift brings the count from 1 to 0, and
        // the second is refused with 201.
        QVERIFY(!giver.answer("makeFreeGift", {SHELL, recipient.uid}).contains("error"));
        QCOMPARE(giver.next("haveFreeGifts")["params"].toArray(), QJsonArray{0});
        QCOMPARE(errorOf(giver.answer("makeFreeGift", {SHELL, recipient.uid})), 201);
    }

    void aGiftIsRefused_data()
    {
        QTest::addColumn<int>("gift");
        QTest::addColumn<bool>("toSelf");
        QTest::addColumn<int>("error");
        // Here 0 is not an error code but marks the row that first empties the purse and then
        // expects 201.
        QTest::newRow("more than the purse") << CHEST << false << 0;
        QTest::newRow("not a gift") << CHIPS_PACK << false << 400;
        QTest::newRow("to oneself") << SHELL << true << 404;
    }

    void aGiftIsRefused()
    {
        QFETCH(int, gift);
        QFETCH(bool, toSelf);
        QFETCH(int, error);
        Player giver(_server.tcpPort());
        Player recipient(_server.tcpPort());
        QVERIFY(giver.signIn());
        QVERIFY(recipient.signIn());
        if (error == 0) {
            // Six chests cost more than the 6000 chips of a new player.
            for (int bought = 0; bought < 6; ++bought)
                QVERIFY(!giver.answer("makeGift", {gift, recipient.uid}).contains("error"));
            // At 1000 chips a chest, six purchases bring 6000 down to 0, and this seventh one is
            // refused.
            QCOMPARE(errorOf(giver.answer("makeGift", {gift, recipient.uid})), 201);
            return;
        }
        QCOMPARE(errorOf(giver.answer("makeGift", {gift, toSelf ? giver.uid : recipient.uid})), error);
    }

    void aGiftToAPlayerOffLineComesAtItsNextSignIn()
    {
        Player giver(_server.tcpPort());
        QVERIFY(giver.signIn());
        int online = 0;
        // Each later count overwrites the earlier one, leaving the number of players on line
        // before the other one joins.
        for (const QJsonObject& message : giver.seen) {
            if (message.value("method") == QStringLiteral("setOnlineUsers"))
                online = message.value("params").toArray().at(0).toInt();
        }
        QString token;
        double uid = 0;
        {
            // The block ends this player's life and closes its socket, which is what takes it off
            // line. Token and uid are copied out first, to address the gift and to sign in again
            // later.
            Player away(_server.tcpPort());
            QVERIFY(away.signIn());
            token = away.token;
            uid = away.uid;
        }
        // The giver is told when the other player has gone off line.
        QJsonObject count;
        // Signing in and leaving may both be announced: with 1 player before, the giver can read 2
        // and then 1. Only the return to the starting count lets the gift be sent, otherwise it
        // could reach a player still on line. An empty object from a timeout ends the loop too.
        do {
            count = giver.next("setOnlineUsers");
        } while (!count.isEmpty() && count.value("params").toArray().at(0).toInt() != online);
        QVERIFY(!count.isEmpty());
        QVERIFY(!giver.answer("makeGift", {SHELL, uid}).contains("error"));
        Player back(_server.tcpPort());
        QVERIFY(back.signIn({token}));
        bool told = false;
        // The search covers what arrived up to haveFreeGifts, so the waiting gift has to be
        // delivered during sign-in itself.
        for (const QJsonObject& message : back.seen) {
            told = told || (message.value("method") == QStringLiteral("giftReceived")
                            && message.value("params").toArray().at(2).toDouble() == giver.uid);
        }
        QVERIFY(told);
    }

    void theLotteryIsToldWithTheCatalogue()
    {
        Player player(_server.tcpPort());
        QVERIFY(player.signIn());
        QList<QJsonObject> told;
        for (const QJsonObject& message : player.seen) {
            if (message["method"] == QStringLiteral("setLottery") || message["method"] == QStringLiteral("haveFreeLottery"))
                told.append(message);
        }
        // Both must come before sign-in ends, setLottery first with the price of 100 and then
        // haveFreeLottery with one free play.
        QCOMPARE(told.size(), 2);
        QCOMPARE(told[0]["params"].toArray(), (QJsonArray{LOTTERY_BET, 0}));
        QCOMPARE(told[1]["params"].toArray(), QJsonArray{1});
    }

    // A free play costs nothing and a paid one the price; each answer tells the win and the free
    // plays left, and the purse follows.
    void lotteryPlaysChangeThePurseByTheWin()
    {
        Player player(_server.tcpPort());
        QVERIFY(player.signIn());
        qint64 money = 6000;
        // The free play comes first and uses up the only one. If the three wins were 50, 0 and
        // 250, the purse would go 6000, 6050, 5950, 6100. An updateMoney is expected after each
        // play, even a free one that wins nothing.
        for (const auto& [method, price] : {std::pair{"playFreeLottery", 0}, std::pair{"playLottery", LOTTERY_BET},
                                            std::pair{"playLottery", LOTTERY_BET}}) {
            const QJsonObject answer = player.answer(method, {});
            QVERIFY2(!answer.contains("error"), method);
            const qint64 win = answer["result"]["money"].toInteger();
            QVERIFY(LOTTERY_PRIZES.contains(win));
            QCOMPARE(answer["result"]["free"].toInt(), 0);
            money += win - price;
            QCOMPARE(player.money(), money);
        }
        QCOMPARE(errorOf(player.answer("playFreeLottery", {})), 403);
    }

    void aPaidPlayNeedsChipsCoveringThePrice()
    {
        // A server of its own, because the start money is set for the whole process; 99 is one
        // chip short of the price.
        LocalServerProcess poor;
        QVERIFY2(poor.start({"--start-money", "99", "--bot-delay-ms", "600000"}), qPrintable(poor.error()));
        Player player(poor.tcpPort());
        QVERIFY(player.signIn());
        QCOMPARE(errorOf(player.answer("playLottery", {})), 201);
        // Nothing was taken: the free play's purse is the start money and the win.
        const QJsonObject free = player.answer("playFreeLottery", {});
        QCOMPARE(player.money(), 99 + free["result"]["money"].toInteger());
    }

    // Most plays win nothing, some win a prize (the chance that 50 plays miss either is below
    // one in ten thousand million).
    void theLotteryWinsNowAndThen()
    {
        Player player(_server.tcpPort());
        QVERIFY(player.signIn());
        QSet<qint64> wins;
        // Fifty plays cost at most 5000 of the 6000 chips, so the purse lasts even without a win.
        // The set holds 1 for a win and 0 for none, and play stops once both have occurred.
        for (int play = 0; play < 50 && wins.size() < 2; ++play) {
            const QJsonObject answer = player.answer("playLottery", {});
            QVERIFY(!answer.contains("error"));
            wins.insert(answer["result"]["money"].toInteger() > 0 ? 1 : 0);
        }
        QCOMPARE(wins.size(), 2);
    }
};

QTEST_MAIN(TestShopServer)
#include "tst_shopserver.moc"
