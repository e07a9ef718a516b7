/*
 * Sells from a fixed catalogue and passes gifts between players, through handlers registered with
 * the dispatcher at construction. A handler checks its whole request first and answers a failure
 * with an error, so a refused request changes no account. "buy" and "androidBuy" both end in
 * credit, which gives the goods and pushes the confirmation; both gift requests go through
 * makeGift and end in tellGift. The reply to a request goes out ahead of the pushes that follow
 * from it.
 */
#include "ShopService.h"

#include "Account.h"
#include "AccountStore.h"
#include "Connection.h"
#include "Dispatcher.h"
#include "Messages.h"
#include "MissedResults.h"
#include "Session.h"
#include "SessionRegistry.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QJsonDocument>
#include <QMessageAuthenticationCode>
#include <QTimeZone>

namespace {
// These numbers go into the "type" and "currency" of a catalogue entry and are read back from it
// by the checks below. None is 0, so the 0 that toInt gives for a missing field matches no type or
// currency.
constexpr int TYPE_CHIPS = 1;
constexpr int TYPE_VIP = 2;
constexpr int TYPE_GIFT = 3;
constexpr int CURRENCY_CHIPS = 1;
constexpr int CURRENCY_REAL = 2;
constexpr auto VIP_SUFFIX = ".vip";

// The translations travel as a string that holds JSON, not as a nested object, so the client has
// to parse the description by itself. The English text stands under both "en_US" and "en_EN".
QString texts(const QString& en, const QString& ru)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"en_US", en}, {"en_EN", en}, {"ru_RU", ru}})
                                 .toJson(QJsonDocument::Compact));
}

// The unit of `count` depends on the type: chips in a chips pack, days for VIP. Without an icon
// the "iconURI" is still present, as an empty string.
QJsonObject entry(int id, int type, int currency, double price, int count, const QString& en, const QString& ru,
                  const QString& icon = {})
{
    return {{"id", id}, {"type", type}, {"currency", currency}, {"price", price}, {"count", count},
            {"description", texts(en, ru)}, {"iconURI", icon}};
}

// The gift's picture, and after the "?" its wall-post picture.
QString giftIcon(const QString& contentBase, const QString& name)
{
    // With P for the base, the folder and the name, the result is "P.png?P_200.png": one string
    // holding two full addresses, of which the second stands where a query would.
    const QString picture = contentBase + "/tidewarden/images/gifts/" + name;
    return picture + ".png?" + picture + "_200.png";
}

// The end of VIP status as the client reads it: a date text without a zone, in UTC.
QString vipEndText(const Account& account)
{
    return QDateTime::fromMSecsSinceEpoch(account.vipUntilMs(), Qt::UTC).toString("yyyy-MM-ddTHH:mm:ss");
}

// Missing params, or params that are not an array, give an empty array. Reading past its end gives
// an undefined value, which toInt turns into 0 and toString into an empty string, so callers can
// read positions without checking the size.
QJsonArray paramsOf(const QJsonObject& request)
{
    return request.value("params").toArray();
}
}

ShopService::ShopService(AccountStore& accounts, SessionRegistry& sessions, MissedResults& missed, Dispatcher& dispatcher,
                         const QString& storeKey, int freeGifts)
    : _accounts(accounts)
    , _sessions(sessions)
    , _missed(missed)
    , _storeKey(storeKey)
    , _freeGifts(freeGifts)
{
    // The handlers capture `this`, so the service must live as long as the dispatcher can call
    // them. Both gift requests share makeGift, and the flag tells what pays for the gift.
    dispatcher.on("buy", [this](Connection& from, const QJsonObject& request) { buy(from, request); });
    dispatcher.on("androidBuy", [this](Connection& from, const QJsonObject& request) { androidBuy(from, request); });
    dispatcher.on("makeGift", [this](Connection& from, const QJsonObject& request) { makeGift(from, request, false); });
    dispatcher.on("makeFreeGift", [this](Connection& from, const QJsonObject& request) { makeGift(from, request, true); });
}

// Chips packs and VIP status for real money (prices in thousandths), VIP status for chips, and
// gifts for chips.
QJsonArray ShopService::catalogue() const
{
    // Built anew on each call, because the gifts' icons depend on _contentBase, which can be set
    // after construction. An id must stay unique, since product takes the first match, and must
    // not be 0, which is what an unreadable id is read as.
    return {
        entry(1, TYPE_CHIPS, CURRENCY_REAL, 1990, 10000, "10 000 chips", "10 000 фишек"),
        entry(2, TYPE_CHIPS, CURRENCY_REAL, 3990, 25000, "25 000 chips", "25 000 фишек"),
        entry(3, TYPE_CHIPS, CURRENCY_REAL, 7990, 55000, "55 000 chips", "55 000 фишек"),
        entry(4, TYPE_CHIPS, CURRENCY_REAL, 19990, 150000, "150 000 chips", "150 000 фишек"),
        entry(5, TYPE_CHIPS, CURRENCY_REAL, 49990, 400000, "400 000 chips", "400 000 фишек"),
        entry(6, TYPE_CHIPS, CURRENCY_REAL, 99990, 900000, "900 000 chips", "900 000 фишек"),
        entry(11, TYPE_VIP, CURRENCY_CHIPS, 5000, 1, "VIP for 1 day", "VIP на 1 день"),
        entry(12, TYPE_VIP, CURRENCY_REAL, 2990, 7, "VIP for 7 days", "VIP на 7 дней"),
        entry(13, TYPE_VIP, CURRENCY_REAL, 6990, 30, "VIP for 30 days", "VIP на 30 дней"),
        entry(21, TYPE_GIFT, CURRENCY_CHIPS, 100, 1, "Shell", "Ракушка", giftIcon(_contentBase, "shell")),
        entry(22, TYPE_GIFT, CURRENCY_CHIPS, 300, 1, "Anchor", "Якорь", giftIcon(_contentBase, "anchor")),
        entry(23, TYPE_GIFT, CURRENCY_CHIPS, 500, 1, "Compass", "Компас", giftIcon(_contentBase, "compass")),
        entry(24, TYPE_GIFT, CURRENCY_CHIPS, 1000, 1, "Treasure chest", "Сундук с сокровищами", giftIcon(_contentBase, "chest")),
    };
}

// Finds a product by walking a freshly built catalogue. An unknown id gives an empty object, which
// callers notice by isEmpty or by a type or currency that does not match.
QJsonObject ShopService::product(int id) const
{
    for (const QJsonValue& value : catalogue()) {
        if (value.toObject().value("id").toInt() == id)
            return value.toObject();
    }
    return {};
}

void ShopService::tellCatalogue(Connection& from)
{
    Session* signedIn = from.session();
    // A connection without a session is passed over in silence; there is no request id here to
    // answer with an error.
    if (!signedIn)
        return;
    Session& player = *signedIn;
    Account& account = player.account();
    // The allowance is set once for each player in the life of the service, not at each call. With
    // an allowance of 3, a player who gives one gift and signs in again is told 2, not 3. This
    // must come before the "haveFreeGifts" push, which reads the account.
    if (!_welcomed.contains(account.userId())) {
        _welcomed.insert(account.userId());
        account.setFreeGifts(_freeGifts);
    }
    player.send(Messages::push("setProducts", catalogue()));
    player.send(Messages::push("haveFreeGifts", QJsonArray{account.freeGifts()}));
    if (account.vip())
        player.send(Messages::push("updateVIP", QJsonArray{vipEndText(account)}));
}

// Pushes the purse as it stands now, so it has to be called after the money has changed.
void ShopService::sendMoney(Session& player)
{
    player.send(Messages::push("updateMoney", QJsonArray{player.account().mainPurse()}));
}

// Products priced in real money go through the store.
void ShopService::buy(Connection& from, const QJsonObject& request)
{
    const QJsonValue id = request.value("id");
    // A missing or non-numeric id is read as 0, finds no product and is refused below.
    const QJsonObject bought = product(paramsOf(request).at(0).toInt());
    Session* player = from.session();
    if (!player || bought.isEmpty() || bought.value("currency").toInt() != CURRENCY_CHIPS) {
        from.reply(Messages::error(id, WRONG_PRODUCT, "No such product for chips"));
        return;
    }
    const qint64 price = qint64(bought.value("price").toDouble());
    if (player->account().money() < price) {
        from.reply(Messages::error(id, NOT_ENOUGH_MONEY, "Not enough money"));
        return;
    }
    // The price is taken before credit runs, so the "updateMoney" sent there already shows it. A
    // player with 6000 chips who buys product 11 for 5000 is told of 1000.
    player->account().addMoney(-price);
    // The result is a running number of the purchases made with "buy", beginning at 1; store
    // purchases do not advance it.
    from.reply(Messages::result(id, ++_purchases));
    credit(*player, bought);
}

// Gives what has already been paid for and takes no payment itself: callers must have charged the
// price or accepted the receipt. For product 13 the count is 30 days of VIP, for product 2 it is
// 25000 chips.
void ShopService::credit(Session& player, const QJsonObject& bought)
{
    Account& account = player.account();
    const bool vip = bought.value("type").toInt() == TYPE_VIP;
    if (vip) {
        account.addVipDays(bought.value("count").toInt());
        player.send(Messages::push("updateVIP", QJsonArray{vipEndText(account)}));
    } else {
        account.addMoney(bought.value("count").toInt());
    }
    // Sent for VIP too, since "buy" has just taken chips for it.
    sendMoney(player);
    // The client gets these values by position, so their order is part of the protocol. The id,
    // count, price and currency are the catalogue's own values.
    const QJsonArray confirmation{_notificationIds.next(), bought.value("id"), bought.value("count"),
                                  bought.value("price"), bought.value("currency"), bought.value("description")};
    player.send(Messages::push(vip ? "vipPurchased" : "chipsPurchased", confirmation));
    qInfo().noquote() << "player" << account.userId() << "bought product" << bought.value("id").toInt();
}

// Computes an HMAC-SHA256 of the receipt text with the store key and compares its Base64 form with
// the signature. `data` must be the text exactly as it arrived: parsing it and writing it out
// again could change spacing or key order, and with them the hash.
bool ShopService::validReceipt(const QString& data, const QString& signature) const
{
    const QByteArray expected =
        QMessageAuthenticationCode::hash(data.toUtf8(), _storeKey.toUtf8(), QCryptographicHash::Sha256).toBase64();
    return !signature.isEmpty() && expected == signature.toLatin1();
}

// Strips the prefix and an optional ".vip", then looks the rest up as a product id. A tail of
// "12.vip" becomes "12" and gives product 12; a tail of "11.vip" gives nothing, because product 11
// is priced in chips.
QJsonObject ShopService::productOfStoreItem(const QString& itemId) const
{
    if (!itemId.startsWith(STORE_ITEM_PREFIX))
        return {};
    QString tail = itemId.mid(QString(STORE_ITEM_PREFIX).size());
    if (tail.endsWith(VIP_SUFFIX))
        tail.chop(QString(VIP_SUFFIX).size());
    // toInt reports through `number` whether the whole tail was a number; on failure it returns 0,
    // so the value alone would not tell.
    bool number = false;
    const QJsonObject found = product(tail.toInt(&number));
    return number && found.value("currency").toInt() == CURRENCY_REAL ? found : QJsonObject();
}

// The receipt's token and signature are never written to the log.
void ShopService::androidBuy(Connection& from, const QJsonObject& request)
{
    const QJsonValue id = request.value("id");
    const QJsonArray params = paramsOf(request);
    const QString data = params.at(0).toString();
    // Text that is not a JSON object gives an empty receipt, hence an empty order and no product,
    // and the check below refuses it.
    const QJsonObject receipt = QJsonDocument::fromJson(data.toUtf8()).object();
    const QString order = receipt.value("orderId").toString();
    const QJsonObject bought = productOfStoreItem(receipt.value("productId").toString());
    Session* player = from.session();
    // Every cause gets the same WRONG_RECEIPT answer, a missing sign-in and an order already
    // credited included. The signature is checked against `data` itself, not against the parsed
    // receipt.
    if (!player || !validReceipt(data, params.at(1).toString()) || bought.isEmpty() || order.isEmpty()
        || _creditedOrders.contains(order)) {
        qInfo().noquote() << from.describe() << "androidBuy refused for order" << order;
        from.reply(Messages::error(id, WRONG_RECEIPT, "Wrong receipt"));
        return;
    }
    // The order is marked before the goods are given, so handing over the same receipt again finds
    // it here and is refused.
    _creditedOrders.insert(order);
    from.reply(Messages::result(id, true));
    credit(*player, bought);
}

// Serves paid and free gifts alike: the checks of gift and recipient are shared, and `free`
// decides which balance is tested and reduced.
void ShopService::makeGift(Connection& from, const QJsonObject& request, bool free)
{
    const QJsonValue id = request.value("id");
    const QJsonArray params = paramsOf(request);
    const QJsonObject gift = product(params.at(0).toInt());
    // The user id arrives as a JSON number, read as a double and then cast to 64 bits, since toInt
    // would not hold a larger id.
    Account* recipient = _accounts.byUserId(qint64(params.at(1).toDouble()));
    Session* giver = from.session();
    // An unknown product is caught here as well, as the type of an empty object reads as 0.
    if (!giver || gift.value("type").toInt() != TYPE_GIFT) {
        from.reply(Messages::error(id, WRONG_PRODUCT, "No such gift"));
        return;
    }
    if (!recipient || recipient->isBot() || recipient == &giver->account()) {
        from.reply(Messages::error(id, NO_RECIPIENT, "No such recipient"));
        return;
    }
    Account& account = giver->account();
    const qint64 price = qint64(gift.value("price").toDouble());
    // A free gift needs at least one left, whatever its price. A paid one needs the full price:
    // for gift 22 at 300 chips, 299 is refused and 300 passes.
    if (free ? account.freeGifts() <= 0 : account.money() < price) {
        from.reply(Messages::error(id, NOT_ENOUGH_MONEY, free ? "No free gifts left" : "Not enough money"));
        return;
    }
    from.reply(Messages::result(id, true));
    if (free) {
        account.setFreeGifts(account.freeGifts() - 1);
        giver->send(Messages::push("haveFreeGifts", QJsonArray{account.freeGifts()}));
    } else {
        account.addMoney(-price);
        sendMoney(*giver);
    }
    // Runs after the payment, when nothing can refuse the gift any more.
    tellGift(account, *recipient, gift);
}

// Stores the gift with the recipient and tells both players. The stored gift and the
// "giftReceived" message are separate: the first is added whether or not the recipient is on line,
// the second is sent now or kept for later.
void ShopService::tellGift(Account& giver, Account& recipient, const QJsonObject& gift)
{
    const QJsonObject from = giver.record();
    const QJsonObject to = recipient.record();
    const QJsonObject received = Messages::push(
        "giftReceived", QJsonArray{_notificationIds.next(), gift.value("id"), from.value("id"), from.value("name"),
                                   from.value("avatarUrl"), to.value("id"), gift.value("price"),
                                   gift.value("description"), gift.value("iconURI")});
    recipient.addGift({{"description", gift.value("description")}, {"iconURI", gift.value("iconURI")},
                       {"fromUserId", from.value("id")}, {"name", from.value("name")},
                       {"avatarUrl", from.value("avatarUrl")}, {"disabled", false}});
    Session& recipientSession = _sessions.sessionOf(recipient);
    if (recipientSession.online())
        recipientSession.send(received);
    else
        _missed.keep(recipient, received);
    // The fields stand in another order than in "giftReceived": here the currency is included and
    // the recipient's id, name and picture come last. The message also takes a notification id of
    // its own.
    _sessions.sessionOf(giver).send(Messages::push(
        "giftPresented", QJsonArray{_notificationIds.next(), gift.value("id"), from.value("id"), gift.value("price"),
                                    gift.value("currency"), gift.value("description"), gift.value("iconURI"),
                                    to.value("id"), to.value("name"), to.value("avatarUrl")}));
    qInfo().noquote() << "player" << giver.userId() << "gave gift" << gift.value("id").toInt() << "to"
                      << recipient.userId();
}
